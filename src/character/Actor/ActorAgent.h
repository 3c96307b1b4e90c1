#pragma once

#include "character/Actor/ActorState.h"
#include "engine/animation/skeleton/AnimationRef.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ActorEffects;
class Material;

// Lets a level's designer events steer the player's character, and tells them when the level is won or lost.
// Without a character every operation does nothing.
class ActorAgent final : public Component {
public:
    static void Describe(Type<ActorAgent>& type);

    void SetCanRun(bool can);
    void ResetCanRun() { SetCanRun(true); }
    void StopRunning();
    void ResetSpeedUp();
    void SetJumpsAllowed(int jumps);
    void ResetJumpsAllowed();
    void ResetUsedClimbs();

    void Jump();
    void ForceJump(bool inAir) { Launch(inAir, 1, 0); }
    void PowerJump(bool inAir) { Launch(inAir, 1, 1); }
    void ForceJumpAnywhere(float multiplier) { Launch(true, multiplier, 1); }
    void PowerJumpAnywhere(float multiplier) { Launch(true, multiplier, multiplier); }

    void SetActiveJump(bool active);
    void SetActiveSlide(bool active);
    void SetActiveGlide(bool active);
    void SetActiveAttack(bool active);
    void SetActiveSlam(bool active);
    void DisableAllInputs() { SetActiveInputs(false); }
    void EnableAllInputs() { SetActiveInputs(true); }

    void SetLandTouchPSMaterial(Material* material);
    void ResetLandTouchPSMaterial();

    // These two choose which completion event follows the next animation, and how much later.
    void SetNextAnimationCompletionIndex(int index) { _nextIndex = index; }
    void SetNextAnimationCompletionDelay(float delay) { _nextDelay = delay; }
    void SetAnimationWithLoop(const AnimationRef& animation) { Play(animation, true, OWN_LENGTH); }
    void SetAnimationNoLoop(const AnimationRef& animation) { Play(animation, false, OWN_LENGTH); }
    void PlaySelectedActorState();

private:
    static constexpr float OWN_LENGTH = -1;

    void OnWake() override;
    void OnEnable() override { RefreshCache(); }
    void OnDestroy() override;
    void RefreshCache();
    void Launch(bool inAir, float jumpMultiplier, float runMultiplier);
    void SetActiveInputs(bool active);
    void Play(const AnimationRef& animation, bool loop, float duration);
    Routine Animate(AnimationRef animation, bool loop, int index, float delay, float duration);
    void PlaySelectedActorStateFinish();

    ActorState _selectedActorState = ActorState::Idle;
    std::vector<ActorState> _ignoreIfThisStatesActive;
    bool _loop = false;
    // The character's own states do not replace the animation while it plays.
    bool _undisruptable = false;
    bool _customLength = false;
    float _customDuration = 0;
    std::vector<DesignerEvent> _animationCompletions;
    DesignerEvent _onLost;
    DesignerEvent _onWin;

    Ref<ActorController> _actor;
    Ref<ActorEffects> _effects;
    int _nextIndex = -1;
    float _nextDelay = -1;
    bool _disabledActorEffect = false;
    // Raised when a played animation's time is over.
    Event<> _onAnimationFinished;
    bool _gameEnded = false;
};

} // namespace bb
