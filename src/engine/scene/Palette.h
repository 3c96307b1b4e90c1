#pragma once

#include "engine/scene/Asset.h"

namespace bb {

// The named colours that colour fields may use. The one that counts is the asset named "Palette".
class Palette final : public Asset {
public:
    static void Describe(Type<Palette>& type) { type.Field("Colors", &Palette::Colors); }

    std::map<std::string, Color, std::less<>> Colors;
};

} // namespace bb
