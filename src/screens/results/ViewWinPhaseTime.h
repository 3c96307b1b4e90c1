/*
 * Declares the phase that keeps the reported best time until it is shown or the next level starts.
 */
#pragma once

#include "screens/results/ViewWinPhase.h"

namespace bb {

class SoundGroup;
class Text;

// Counts up the run's time when it is a new best.
class ViewWinPhaseTime final : public ViewWinPhase {
public:
    static void Describe(Type<ViewWinPhaseTime>& type);

    bool ShouldShow() override { return _shouldShow; }

private:
    static constexpr float COUNTED_SECONDS = 5;

    void OnWake() override;
    void OnEnable() override;
    void Begin() override;
    void SetTime(float seconds) const;

    Ref<Text> _timeText;
    Ref<Object> _firstBestTime;
    Ref<Object> _nextBestTime;
    float _duration = 1;
    Ref<SoundGroup> _counterSound;

    // True from the report of a better time until Begin or a level start, which limits each record
    // to one showing.
    bool _shouldShow = false;
    bool _first = false;
    float _time = 0;
};

} // namespace bb
