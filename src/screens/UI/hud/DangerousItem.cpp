/*
 * Announces that a danger starts or ends, either through the Trigger action or, in TriggerArea
 * mode, as an actor enters or leaves the collider. Both ways meet in Trigger, which raises the
 * event that DangerSenseUI listens to.
 */
#include "screens/UI/hud/DangerousItem.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "character/Actor/ActorUtils.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "screens/UI/hud/DangerSenseUI.h"

namespace bb {

void DangerousItem::Describe(Type<DangerousItem>& type) {
    type.Field("_triggerMode", &DangerousItem::_triggerMode)
        .Field("_playSound", &DangerousItem::_playSound)
        .Field("TargetTransform", &DangerousItem::TargetTransform)
        .Field("CustomUITemplate", &DangerousItem::CustomUITemplate)
        .Action("Trigger", &DangerousItem::Trigger);
}

void DangerousItem::Trigger(bool on) {
    const ActorController* actor = ActorController::Instance;
    // The sound belongs to the start only. When it is switched off or no actor media exists, the
    // event below still goes out.
    if (on && _playSound && actor && actor->Info && actor->Info->Media) {
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(actor->Info->Media->SoundDanger, &GetObject());
    }
    OnDangerTriggered(*this, on);
}

void DangerousItem::Touch(const Collider& other, bool entering) {
    if (_triggerMode == TriggerMode::TriggerArea && ActorUtils::CheckForActor(other)) {
        Trigger(entering);
    }
}

} // namespace bb
