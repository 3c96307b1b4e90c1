/*
 * Opens a popup with a picture and a text, plays its sound, then turns and scales the picture and
 * sets whether the popup hides by itself.
 */
#include "character/levelfx/ShowoffAgent.h"

#include "engine/ui/Image.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "screens/UI/popups/PopupShowoff.h"

namespace bb {

void ShowoffAgent::Describe(Type<ShowoffAgent>& type) {
    type.Field("_text", &ShowoffAgent::_text)
        .Field("_textKey", &ShowoffAgent::_textKey)
        .Field("_sprite", &ShowoffAgent::_sprite)
        .Field("_audio", &ShowoffAgent::_audio)
        .Field("_rotation", &ShowoffAgent::_rotation)
        .Field("_scale", &ShowoffAgent::_scale)
        .Field("_autoHide", &ShowoffAgent::_autoHide)
        .Action("ShowShowoff", &ShowoffAgent::ShowShowoff);
}

void ShowoffAgent::ShowShowoff() const {
    PopupShowoff* popup =
        _textKey.empty() ? PopupShowoff::Setup(_text, _sprite) : PopupShowoff::SetupLocalized(_textKey, _sprite);
    // When no popup comes back, the sound is left out as well.
    if (!popup) {
        return;
    }
    AudioManagerForSoundGroups::PlaySoundGroupDataFX(_audio, &GetObject());
    popup->Image->GetObject().SetLocalRotation(_rotation);
    // One number scales both axes, so the picture keeps its proportions.
    popup->Image->GetObject().SetLocalScale(Vec2(_scale));
    popup->AutoHidePopup = _autoHide;
}

} // namespace bb
