/*
 * Binds registered field names to the members of TokenInfo; four of the strings differ from the
 * C++ names, so _mainSprite stands for MainSprite.
 */
#include "levels/Level/TokenInfo.h"

namespace bb {

void TokenInfo::Describe(Type<TokenInfo>& type) {
    type.Field("Name", &TokenInfo::Name)
        .Field("_mainSprite", &TokenInfo::MainSprite)
        .Field("_spriteNew", &TokenInfo::SpriteNew)
        .Field("_collectionMissing", &TokenInfo::CollectionMissing)
        .Field("_collectionComplete", &TokenInfo::CollectionComplete);
}

} // namespace bb
