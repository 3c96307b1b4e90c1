#pragma once

#include "engine/scene/Component.h"

namespace bb {

class DangerElement;

// Announces a danger in a level, for the display to point at.
class DangerousItem final : public Component {
public:
    enum class TriggerMode { Manual, TriggerArea };

    static inline Event<DangerousItem&, bool> OnDangerTriggered;

    static void Describe(Type<DangerousItem>& type);

    void Trigger(bool on);

    Ref<Object> TargetTransform;
    Ref<DangerElement> CustomUITemplate;

private:
    void OnTriggerEnter(Collider& other) override { Touch(other, true); }
    void OnTriggerExit(Collider& other) override { Touch(other, false); }
    void Touch(const Collider& other, bool entering);

    TriggerMode _triggerMode = TriggerMode::Manual;
    bool _playSound = true;
};

} // namespace bb
