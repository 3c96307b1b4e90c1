/*
 * Swaps the skin of a skeleton after a configurable wait, and reports a skin name that the
 * skeleton lacks when content is checked. Both actions of the component end in the same delayed
 * task, which looks at its target only once the wait is over.
 */
#include "customisation/Cosmetics/ActorSkinChanger.h"

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/scene/ContentCheck.h"

namespace bb {

void ActorSkinInfo::Describe(Type<ActorSkinInfo>& type) {
    type.Field("SkeletonData", &ActorSkinInfo::SkeletonData, Required).Field("SkinName", &ActorSkinInfo::SkinName);
}

void ActorSkinInfo::Check(ContentCheck& check) const {
    if (SkeletonData && !SkeletonData->FindSkin(SkinName)) {
        check.Problem("the skeleton has no skin \"" + SkinName + "\"");
    }
}

std::vector<std::string> ActorSkinInfo::GetEnumSkins() const {
    return CosmeticsUtils::GetEnumSkins(SkeletonData);
}

void ActorSkinChanger::Describe(Type<ActorSkinChanger>& type) {
    type.Field("_delay", &ActorSkinChanger::_delay)
        .Field("_skeleton", &ActorSkinChanger::_skeleton)
        .Field("_skin", &ActorSkinChanger::_skin)
        .Action("ChangeSkin", &ActorSkinChanger::ChangeSkin)
        .Action("ChangeSkinOn", &ActorSkinChanger::ChangeSkinOn);
}

void ActorSkinChanger::ChangeSkin(ActorSkinInfo* skin) {
    ChangeSoon(skin ? skin : _skin.Get());
}

// The skeleton found here stays the target of later ChangeSkin calls. If none is found, neither
// the target nor any skin changes.
void ActorSkinChanger::ChangeSkinOn(Object* object) {
    if (auto* skeleton = object ? object->GetInChildren<SkeletonAnimation>(Include::Inactive) : nullptr) {
        _skeleton = skeleton;
        ChangeSkin(nullptr);
    }
}

Task<> ActorSkinChanger::ChangeSoon(Ref<ActorSkinInfo> skin) {
    co_await RealSeconds(_delay);
    // The skin was fixed when the call was made, but the skeleton is read now, so a ChangeSkinOn
    // during the wait redirects an earlier request too.
    if (_skeleton && skin) {
        _skeleton->SetSkin(skin->SkinName);
    }
}

} // namespace bb
