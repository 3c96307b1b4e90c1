#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ButtonPlayLevelNew;
class ScriptableWithID;

// Locks a level button, and takes its taps over, for as long as a condition on some items' locks holds.
class ButtonPlayLevelNewOverride final : public Component {
public:
    // True stands for unlocked.
    enum class OverrideMode { AllTrue, OneTrue, AllFalse, OneFalse };

    static void Describe(Type<ButtonPlayLevelNewOverride>& type);

private:
    void OnWake() override;
    bool Holds() const;
    bool TakeOver();

    Ref<ButtonPlayLevelNew> _button;
    OverrideMode _overrideIf = OverrideMode::AllTrue;
    std::optional<std::vector<Ref<ScriptableWithID>>> _values;
    DesignerEvent _overrideEvent;
};

} // namespace bb
