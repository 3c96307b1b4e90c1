#pragma once

#include "engine/scene/Component.h"

namespace bb {

class CanvasGroup;

// One act of the win screen: it fades in, plays its animation, and says when it is over.
class ViewWinPhase : public Component {
public:
    static constexpr float FADE_DURATION = 0.3f;

    static void Describe(Type<ViewWinPhase>& type);

    virtual bool ShouldShow() = 0;
    // At the start of every sequence.
    virtual void Setup();
    // False when it has nothing to show.
    virtual bool Show();
    virtual void Hide();

    Event<> OnFinished;
    // Ends the wait of AutoHide at once.
    bool ForceBreak = false;

protected:
    static constexpr int WAKES_EARLY = -1000;

    virtual void Begin() = 0;
    // Hides after _delayHide; without one, only on a skip.
    void AutoHide();

private:
    CanvasGroup& Group() const;
    void ShowComplete();
    Routine BeginLater();
    Routine HideLater();

    float _delayBegin = 1;
    float _delayHide = 1;
    RoutineHandle _beginning;
    RoutineHandle _hiding;
};

} // namespace bb
