/*
 * Listens to the LockManager's events and repeats a bundle's unlocking or locking on each of its
 * items.
 */
#include "foundation/Lock/ItemBundle.h"

#include "engine/render/Sprite.h"
#include "foundation/Lock/LockManager.h"

namespace bb {
namespace {

std::vector<Ref<ScriptableWithID>> ContentsOf(const LockInfo& lockInfo) {
    // An item that is not a bundle gives an empty list, so the listeners do nothing for it.
    const auto* bundle = lockInfo.Item.As<ItemBundleInfo>();
    return bundle ? bundle->Infos : std::vector<Ref<ScriptableWithID>>{};
}

} // namespace

void ItemBundleInfo::Describe(Type<ItemBundleInfo>& type) {
    type.Base<ScriptableWithIDNameSprite>()
        .Field("Image", &ItemBundleInfo::Image)
        .Field("Description", &ItemBundleInfo::Description)
        .Field("Infos", &ItemBundleInfo::Infos);
}

void ItemBundleManager::OnWake() {
    LockManager::OnUnlocked.Add(this, [](const LockInfo& lockInfo) {
        for (const auto& item : ContentsOf(lockInfo)) {
            // The items are not charged for, as the bundle's own unlock has already cleared the
            // chosen currency. A bundle inside a bundle raises the event again and so opens its
            // own contents.
            LockManager::Instance->Unlock(item);
        }
    });
    LockManager::OnLocked.Add(this, [](const LockInfo& lockInfo) {
        for (const auto& item : ContentsOf(lockInfo)) {
            LockManager::Instance->Lock(item);
        }
    });
}

} // namespace bb
