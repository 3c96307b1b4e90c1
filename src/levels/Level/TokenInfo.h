/*
 * Holds a name and four sprite references for one set of tokens, plus the alphabet as a constant.
 */
#pragma once

#include "engine/content/AssetReference.h"
#include "engine/render/Sprite.h"

namespace bb {

// The look of a biome's lettered tokens.
class TokenInfo final : public Asset {
public:
    static void Describe(Type<TokenInfo>& type);

    // A letter's index counts from 0, so C is at 2.
    static constexpr std::string_view KEYS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    std::string Name;
    AssetReference<Sprite> MainSprite;
    AssetReference<Sprite> SpriteNew;
    AssetReference<Sprite> CollectionMissing;
    AssetReference<Sprite> CollectionComplete;
};

} // namespace bb
