#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

class CosmeticsInfoCollection;

// Lets designer events unlock items.
class LockAgent final : public Component {
public:
    static void Describe(Type<LockAgent>& type);

    void UnlockInfoList();
    // An outfit stands for all its pieces.
    void Unlock(ScriptableWithID* info);
    void UnlockCosmeticsCollection(CosmeticsInfoCollection* collection);

private:
    std::vector<Ref<ScriptableWithID>> _infos;
};

} // namespace bb
