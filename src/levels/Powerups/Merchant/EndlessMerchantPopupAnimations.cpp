/*
 * Passes named calls on to the merchant's skeleton and to the player of sound groups. Describe
 * registers the two events as fields and four methods as actions, each under a string name of its
 * own.
 */
#include "levels/Powerups/Merchant/EndlessMerchantPopupAnimations.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/audio/SoundGroup.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {

void EndlessMerchantPopupAnimations::Describe(Type<EndlessMerchantPopupAnimations>& type) {
    using Self = EndlessMerchantPopupAnimations;
    type.Field("_wizardSkeleton", &Self::_wizardSkeleton, Required)
        .Field("OnAppear", &Self::OnAppear)
        .Field("OnDisappear", &Self::OnDisappear)
        .Action("OnMerchantDisappear", &Self::OnMerchantDisappear)
        .Action("ChangeAnimationState", &Self::ChangeAnimationState)
        .Action("ChangeAnimationStateLooped", &Self::ChangeAnimationStateLooped)
        .Action("PlayAudioHere", &Self::PlayAudioHere);
}

// Relies on _wizardSkeleton being set, which Describe marks as Required. The name goes to the
// skeleton unchanged.
void EndlessMerchantPopupAnimations::ChangeAnimationState(const std::string& name) {
    _wizardSkeleton->Play(name);
}

void EndlessMerchantPopupAnimations::ChangeAnimationStateLooped(const std::string& name) {
    _wizardSkeleton->PlayLooped(name);
}

void EndlessMerchantPopupAnimations::PlayAudioHere(SoundGroup* group) const {
    // The group is handed on as it came, null included.
    AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(group);
}

} // namespace bb
