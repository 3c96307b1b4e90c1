#pragma once

#include "character/Objects/ObstacleBase.h"
#include "levels/tutorial/HelpInfo.h"

namespace bb {

// A zone that announces a lesson when the character runs into it.
class HelpTrigger final : public ObstacleBase {
public:
    static void Describe(Type<HelpTrigger>& type);

    // With the trigger's object.
    static inline Event<HelpInfo*, Object&> OnHelpReached;
    static inline Event<HelpInfo*, bool> OnSetActiveTrigger;

    // Switches every trigger of that lesson.
    static void SetActiveTrigger(HelpInfo* info, bool active) { OnSetActiveTrigger(info, active); }

    bool IsTrigger() const override { return true; }
    void TriggerHelp() { OnHelpReached(_info, GetObject()); }

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<HelpInfo> _info;
};

} // namespace bb
