#pragma once

#include "engine/scene/Component.h"
#include "foundation/Possession/Possession.h"

namespace bb {

// Lets designer events change possessions. Every change is saved.
class PossessionAgent final : public Component {
public:
    static void Describe(Type<PossessionAgent>& type);

    void AddPossession(ScriptableWithID* info);
    void SubtractPossession(ScriptableWithID* info);
    void RemovePossession(ScriptableWithID* info);

    // Chooses the possession that the calls below act on.
    void SetCurrentScriptable(ScriptableWithID* info) { _currentInfo = info; }
    void SetCurrentPossession(int value);
    void AddToCurrentPossession(int value);
    void SetCurrentPossessionIfSmaller(int value);

private:
    Ref<ScriptableWithID> _currentInfo;
};

} // namespace bb
