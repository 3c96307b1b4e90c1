#pragma once

#include "engine/render/text/Typeface.h"
#include "engine/scene/Asset.h"

namespace bb {

// Names a weight of the game's type, for content to choose from.
class Font final : public Asset {
public:
    static void Describe(Type<Font>& type);

    FontWeight Weight = FontWeight::Bold;
};

} // namespace bb
