#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Body;
class View;

// Stops game time and gameplay input for as long as its view is up.
class ViewPause final : public Component {
public:
    static inline Ref<ViewPause> Instance;
    // True comes before time stops, and false after it runs at 1 again.
    static inline Event<bool> OnPaused;
    // How many screens forbid pausing now.
    static inline int BlockShowing = 0;

    static void Describe(Type<ViewPause>& type);

    void Hide(bool instant) const;

private:
    void OnWake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    Ref<View> _view;
    bool _paused = false;
};

// Passes pausing on to content, and can hold a body still meanwhile.
class ViewPauseAgent final : public Component {
public:
    static void Describe(Type<ViewPauseAgent>& type);

    void SetPauseOnPhysicsBody(bool paused);

private:
    struct BodyState {
        Vec2 Position;
        float Rotation;
        Vec2 Velocity;
        float AngularVelocity;
        // A body held still by something else, such as a character hanging on a rope, stays held after the pause.
        bool Simulated;
    };

    void OnWake() override { ViewPause::OnPaused.Add(this, &ViewPauseAgent::Relay); }
    void Relay(bool paused);

    Ref<Body> _pausedBody;
    DesignerEvent _onPause;
    DesignerEvent _onUnpaused;
    DesignerEventOf<bool> _onPauseUnpause;
    DesignerEventOf<bool> _onPauseUnpauseInverted;
    std::optional<BodyState> _stored;
};

} // namespace bb
