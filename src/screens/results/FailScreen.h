#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "screens/results/FailScreenActor.h"

namespace bb {

class ActorInfo;

// What the two fail screens share: the selected character acting, and a set-up that waits for the view's layout.
class FailScreen : public Component {
public:
    static void Describe(Type<FailScreen>& type);

    // From the moment a continue is under way, so that it happens once.
    void BlockClicks(bool blocked) const;

protected:
    using Role = FailScreenActor::Act (FailScreenActor::*)() const;

    void OnEnable() override;
    void OnDisable() override;
    // A moment after each opening, with every character hidden.
    virtual void Setup() = 0;

    // `then` runs when the animation ends, or at once when there is nothing to play.
    void Play(Role role, std::function<void()> then = nullptr);
    // Lets the character go limp while the level starts again.
    void FadeCharacter() const;

private:
    static constexpr float SETUP_DELAY = 0.1f;
    static constexpr float FADE_SECONDS = 2;

    const FailScreenActor* Selected() const;
    Task<> Perform(FailScreenActor::Act act);
    void StopActing();

    Ref<Object> _clickBlocker;
    std::map<Ref<ActorInfo>, FailScreenActor> _actors;
    // Who acts now, the loop that follows, and what runs once the animation completes.
    const FailScreenActor* _currentActor = nullptr;
    AnimationRef _currentAnimation;
    std::function<void()> _currentAction;
    Task<> _acting;
};

} // namespace bb
