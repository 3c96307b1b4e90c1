#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "levels/tutorial/HelpInfo.h"

namespace bb {

class PopupTutorial;

// Teaches the moves one at a time: at a trigger it freezes the character until the lesson's move is made.
class HelpTutorialInput final : public Component {
public:
    enum class CompletionMode { OnJump, OnSlide, OnSlam, OnAttack, OnGlide, OnDive };

    struct Module {
        static void Describe(Type<Module>& type);

        Ref<HelpInfo> Info;
        CompletionMode Completion = CompletionMode::OnJump;
        DesignerEvent OnStarted;
        DesignerEvent OnCompleted;
    };

    static void Describe(Type<HelpTutorialInput>& type);

    Event<HelpInfo*> OnModuleStarted;
    Event<HelpInfo*> OnCompleted;

    // Switches the control of the current lesson.
    void SetActive(bool active);
    void SetActiveJump(bool active);
    void SetActiveSlide(bool active);
    void SetActiveGlide(bool active);
    void SetActiveAttack(bool active);
    void SetActiveSlam(bool active);
    void DisableAllInputs() { SetActiveAll(false); }
    void EnableAllInputs() { SetActiveAll(true); }
    void SetPauseButtonActive(bool active);
    void SetJumpsAllowed(int count);
    void ResetJumpsAllowed();
    void ResetJumpsCount();

private:
    void OnFirstFrame() override;
    void Setup();
    void OnHelpReached(const HelpInfo* info, Object& trigger);
    void Complete();
    void SetActiveAll(bool active);
    void StopAwaitingMove();
    void OpenPopup();
    void HidePopup() const;

    // Once this is unlocked the tutorial is off.
    Ref<HelpInfo> _unlockInfo;
    DesignerEvent _onLocked;
    DesignerEvent _onUnlocked;
    std::vector<Module> _modules;
    const Module* _current = nullptr;
    Ref<PopupTutorial> _popup;
};

} // namespace bb
