#pragma once

#include <vector>

#include "engine/content/AssetReference.h"
#include "foundation/Possession/Possession.h"

namespace bb {

class AudioClip;
class LevelInfo;
class TokenInfo;

// A region of the world: its levels in order of play, its tokens and its music. Its lock says whether it is open.
class BiomeInfo final : public ScriptableWithID, public IPossession {
public:
    static void Describe(Type<BiomeInfo>& type);

    int LevelInfosCount() const { return static_cast<int>(LevelInfos.size()); }
    LevelInfo* LastLevelInfo() const { return LevelInfos.empty() ? nullptr : LevelInfos.back().Get(); }
    // The level tracks, then the boss track.
    std::vector<AssetReference<AudioClip>> GetAllMusic() const;

    std::string Name; // the stem of its translation keys
    Ref<Sprite> Background;
    Ref<bb::TokenInfo> TokenInfo;
    int TokensForLastLevel = 21;
    std::vector<Ref<LevelInfo>> LevelInfos;

private:
    std::vector<AssetReference<AudioClip>> _levelMusics;
    AssetReference<AudioClip> _bossMusic;
};

} // namespace bb
