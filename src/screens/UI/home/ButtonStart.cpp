/*
 * Keeps the start button unusable until the save manager reports either a loaded save or that
 * there is none. The press itself only raises OnBeginStory.
 */
#include "screens/UI/home/ButtonStart.h"

#include "engine/ui/Button.h"
#include "foundation/Save/SaveManager.h"

namespace bb {

void ButtonStart::Describe(Type<ButtonStart>& type) {
    type.Field("_button", &ButtonStart::_button).Action("BeginStoryMode", &ButtonStart::BeginStoryMode);
}

void ButtonStart::OnWake() {
    SaveManager::OnLoaded.Add(this, [this] { SetUsable(true); });
    SaveManager::OnSaveNotFound.Add(this, [this] { SetUsable(true); });
    // Covers waking after the saves were read, when the events above may not come again.
    SetUsable(SaveManager::HasLoaded());
}

void ButtonStart::SetUsable(bool usable) const {
    if (Button* button = _button ? _button.Get() : Get<Button>()) {
        button->Interactable = usable;
    }
}

} // namespace bb
