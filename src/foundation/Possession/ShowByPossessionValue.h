#pragma once

#include "engine/scene/Component.h"
#include "foundation/Possession/Possession.h"

namespace bb {

// Shows an object while a possession has a certain amount, and can then mark it with another (as seen, say).
class ShowByPossessionValue final : public Component {
public:
    static void Describe(Type<ShowByPossessionValue>& type);

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<Object> _target;
    Ref<ScriptableWithID> _info;
    int _checkValue = Possession::NEW;
    // Negative: leave the amount alone.
    int _setValue = -1;
    bool _inverted = false;
    bool _interactive = false;
    bool _writing = false;
};

} // namespace bb
