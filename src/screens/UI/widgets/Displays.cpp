/*
 * Fills texts and images with level and amount data. The level name is written on enabling, from
 * the translated LEVEL pattern with the level's index and the level's translated name. The sprite
 * display borrows its value from Scriptable on waking if it has none, and adds the picture to what
 * the base refresh shows.
 */
#include "screens/UI/widgets/Displays.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "levels/Level/LevelManager.h"

namespace bb {

void DisplayCurrentLevelName::Describe(Type<DisplayCurrentLevelName>& type) {
    type.Field("_text", &DisplayCurrentLevelName::_text, Required);
}

void DisplayCurrentLevelName::OnEnable() {
    // Without a current level the text keeps what it had.
    if (const LevelInfo* level = LevelManager::CurrentLevel(); level && _text) {
        const std::string number =
            FormatText(LocalisationManager::GetTranslation("LEVEL"), level->DynamicIndexInLevelsList);
        _text->SetText(number + " " + LocalisationManager::GetTranslation(level->Name));
    }
}

void DisplayValueIntWithSprite::Describe(Type<DisplayValueIntWithSprite>& type) {
    type.Base<ValueIntDisplay>()
        .Field("Scriptable", &DisplayValueIntWithSprite::Scriptable)
        .Field("_image", &DisplayValueIntWithSprite::_image);
}

void DisplayValueIntWithSprite::RefreshValue() {
    ValueIntDisplay::RefreshValue();
    if (_image && Scriptable) {
        _image->SetSprite(Scriptable->Sprite);
    }
}

void DisplayValueIntWithSprite::OnWake() {
    if (!Value && Scriptable) {
        Value = Scriptable->Value;
    }
}

} // namespace bb
