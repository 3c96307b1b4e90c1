/*
 * Shows the selected character's name or painted icon. The base class fetches the selection on
 * waking and on each change, and hands it to the subclass's DisplayValue.
 */
#include "screens/UI/home/DisplayActorValue.h"

#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Game/GameManager.h"

namespace bb {

void DisplayActorValue::OnWake() {
    GameManager::OnActorSelectionChanged.Add(this, &DisplayActorValue::Refresh);
    Refresh();
}

void DisplayActorValue::Refresh() {
    // Without a manager or a selection DisplayValue is not called, so the display keeps what it
    // showed before.
    if (const ActorInfo* actor = GameManager::Instance ? GameManager::Instance->SelectedActorInfo() : nullptr) {
        DisplayValue(*actor);
    }
}

void DisplayActorName::Describe(Type<DisplayActorName>& type) {
    type.Field("_text", &DisplayActorName::_text, Required);
}

void DisplayActorName::DisplayValue(const ActorInfo& actor) {
    _text->SetText(actor.Name);
}

void DisplayActorImage::Describe(Type<DisplayActorImage>& type) {
    type.Field("_image", &DisplayActorImage::_image, Required);
}

void DisplayActorIconPainted::DisplayValue(const ActorInfo& actor) {
    // Media may be missing, and then the image keeps its sprite.
    if (actor.Media) {
        _image->SetSprite(actor.Media->IconPainted);
    }
}

} // namespace bb
