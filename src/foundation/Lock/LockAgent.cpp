#include "foundation/Lock/LockAgent.h"

#include "foundation/Lock/LockManager.h"

namespace bb {

void LockAgent::Describe(Type<LockAgent>& type) {
    type.Field("_infos", &LockAgent::_infos)
        .Action("UnlockInfoList", &LockAgent::UnlockInfoList)
        .Action("Unlock", &LockAgent::Unlock);
}

void LockAgent::UnlockInfoList() {
    for (const auto& info : _infos) {
        Unlock(info);
    }
}

void LockAgent::Unlock(ScriptableWithID* info) {
    LockManager::Instance->Unlock(info);
}

} // namespace bb
