#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Font;
class Text;

// Keeps a text showing the translation of a key, in the font that suits the language.
class LocalizedText final : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

    void SetText(const std::string& identifier);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FindText();
    void Apply();

    // The text on the same object, unless content names another.
    Ref<Text> _text;
    std::string _identifier;
    // When not empty, "{0}" in it stands for the translation.
    std::string _formatting;
    // The font as designed, once it is known.
    std::optional<Ref<Font>> _currentFont;
};

} // namespace bb
