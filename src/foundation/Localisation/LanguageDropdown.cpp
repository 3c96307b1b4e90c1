#include "foundation/Localisation/LanguageDropdown.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"

namespace bb {
namespace {

// After the caption, the arrow and the template comes the open list.
constexpr int OPEN_LIST_INDEX = 3;

} // namespace

void LanguageDropdown::Describe(Type<LanguageDropdown>& type) {
    type.Field("_dropdown", &LanguageDropdown::_dropdown, Required)
        .Field("_height", &LanguageDropdown::_height)
        .Action("ChangeLanguage", &LanguageDropdown::ChangeLanguage);
}

void LanguageDropdown::OnFirstFrame() {
    std::vector<std::string> options;
    int selected = 0;
    for (const auto& [language, name] : LocalisationManager::GetLanguageNames()) {
        if (language == LocalisationManager::Instance->CurrentLanguage()) {
            selected = static_cast<int>(options.size());
        }
        _enumValues.push_back(language);
        options.push_back(name);
    }
    _dropdown->SetOptions(std::move(options));
    _dropdown->SetValue(selected);
    _dropdown->OnValueChanged.Add(this, &LanguageDropdown::ChangeLanguage);
    if (const RectTransform* list = _dropdown->ListTemplate()) {
        _height = list->Height();
    }
}

void LanguageDropdown::OnUpdate() {
    if (Object* list = GetObject().Child(OPEN_LIST_INDEX)) {
        RectTransform::Of(*list).SetSize(Axis::Y, _height);
    }
}

void LanguageDropdown::ChangeLanguage(int index) {
    if (index < 0 || index >= std::ssize(_enumValues)) {
        return;
    }
    const LocalisationManager::LANGUAGE language = _enumValues[index];
    // Asking for the current language starts nothing, so a load of it that still runs must be left to finish.
    if (language == LocalisationManager::Instance->CurrentLanguage()) {
        return;
    }
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = {};
    LocalisationManager::Instance->UpdateUsedLanguage(language, _cancellationTokenSource.Token());
}

} // namespace bb
