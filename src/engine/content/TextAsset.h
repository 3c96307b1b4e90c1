#pragma once

#include "engine/scene/Asset.h"

namespace bb {

// A text that its reader parses for itself, such as a table of translations.
class TextAsset final : public Asset {
public:
    static void Describe(Type<TextAsset>& type) { type.Field("Text", &TextAsset::Text); }

    std::string Text;
};

} // namespace bb
