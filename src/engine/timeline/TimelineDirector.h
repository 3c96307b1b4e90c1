#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineTrack.h"

namespace bb {

// Something that happens at one moment of a timeline.
struct TimelineCue {
    static void Describe(Type<TimelineCue>& type) {
        type.Field("At", &TimelineCue::At).Field("Do", &TimelineCue::Do).Field("Pause", &TimelineCue::Pause);
    }

    float At = 0;
    DesignerEvent Do;
    // The timeline waits here until it is resumed.
    bool Pause = false;
};

// Plays an authored sequence on game time: tracks that move objects, and cues that call actions.
class TimelineDirector final : public Component {
public:
    enum class PlayState { Stopped, Playing, Paused };

    static void Describe(Type<TimelineDirector>& type);
    void Check(ContentCheck& check) const override;

    PlayState State() const { return _state; }
    float CurrentTime() const { return _time; }
    float Duration() const { return _duration; }

    // From the beginning.
    void Play();
    void Pause();
    void Resume();
    void Stop();

    DesignerEvent OnPaused;
    // At the end, or on Stop; not when the director is destroyed.
    DesignerEvent OnStopped;

private:
    void OnWake() override;
    void OnUpdate() override;
    void MoveTo(float time);

    float _duration = 0;
    bool _playOnWake = true;
    bool _loop = false;
    std::vector<TimelineTrack> _tracks;
    // In order of time.
    std::vector<TimelineCue> _cues;

    PlayState _state = PlayState::Stopped;
    float _time = 0;
    std::size_t _nextCue = 0;
};

} // namespace bb
