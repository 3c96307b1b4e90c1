#pragma once

#include "engine/scene/Component.h"
#include "foundation/Localisation/LocalisationManager.h"

namespace bb {

class Dropdown;

// The settings control that lists the languages by their own names, and switches to the one chosen.
class LanguageDropdown final : public Component {
public:
    static void Describe(Type<LanguageDropdown>& type);

    void ChangeLanguage(int index);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Dropdown> _dropdown;
    // The language of each option.
    std::vector<LocalisationManager::LANGUAGE> _enumValues;
    float _height = 300;
    CancelSource _cancellationTokenSource;
};

} // namespace bb
