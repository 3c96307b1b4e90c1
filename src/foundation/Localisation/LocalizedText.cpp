/*
 * Looks up a key's translation, formats it if asked, and writes it to a text component together
 * with the fitting font. Apply does this work whenever the component is enabled, the key is set or
 * the language changes.
 */
#include "foundation/Localisation/LocalizedText.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/Localisation/LocalisationManager.h"

namespace bb {

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Field("_text", &LocalizedText::_text)
        .Field("_identifier", &LocalizedText::_identifier, TextKey)
        .Field("_formatting", &LocalizedText::_formatting)
        .Action("SetText", &LocalizedText::SetText);
}

void LocalizedText::SetText(const std::string& identifier) {
    _identifier = identifier;
    Apply();
}

void LocalizedText::OnWake() {
    FindText();
}

void LocalizedText::OnEnable() {
    // Catches up with a language change that happened while the component was disabled and not
    // listening.
    Apply();
    LocalisationManager::OnLanguageChanged.Add(this, &LocalizedText::Apply);
}

void LocalizedText::OnDisable() {
    LocalisationManager::OnLanguageChanged.Remove(this);
}

void LocalizedText::FindText() {
    if (!_text) {
        _text = Get<Text>();
    }
    // Recorded once, before Apply first changes the face; otherwise a replacement could be taken
    // for the designed font.
    if (_text && !_currentFont) {
        _currentFont = _text->Face;
    }
}

void LocalizedText::Apply() {
    if (_identifier.empty()) {
        return;
    }
    FindText();
    if (!_text) {
        Log::Error("The text component of the LocalizedText on {} is missing", GetObject().Path());
        return;
    }
    const std::string translation = LocalisationManager::GetTranslation(_identifier);
    _text->SetText(_formatting.empty() ? translation : FormatText(_formatting, translation));
    // Looks up the designed font, not the one now shown, so a language without a replacement gets
    // the original back.
    Font* replacement = LocalisationManager::TryGetOverride(*_currentFont);
    _text->Face = replacement ? replacement : _currentFont->Get();
}

} // namespace bb
