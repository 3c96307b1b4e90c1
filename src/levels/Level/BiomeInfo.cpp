/*
 * Binds a biome's content fields and builds its track list from the level tracks and the boss
 * track.
 */
#include "levels/Level/BiomeInfo.h"

#include "engine/audio/AudioClip.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/TokenInfo.h"

namespace bb {

void BiomeInfo::Describe(Type<BiomeInfo>& type) {
    type.Base<ScriptableWithID>()
        .Field("Name", &BiomeInfo::Name)
        .Field("Background", &BiomeInfo::Background)
        .Field("TokenInfo", &BiomeInfo::TokenInfo)
        .Field("TokensForLastLevel", &BiomeInfo::TokensForLastLevel)
        .Field("LevelInfos", &BiomeInfo::LevelInfos)
        .Field("_levelMusics", &BiomeInfo::_levelMusics)
        .Field("_bossMusic", &BiomeInfo::_bossMusic);
}

std::vector<AssetReference<AudioClip>> BiomeInfo::GetAllMusic() const {
    std::vector<AssetReference<AudioClip>> tracks = _levelMusics;
    // Tracks without a valid key go, and so does the boss track if it is also listed as a level
    // track. Level tracks A, B, C with boss track B therefore give A, C, B, with B just once and
    // last.
    std::erase_if(tracks, [this](const auto& track) { return !track.RuntimeKeyIsValid() || track == _bossMusic; });
    if (_bossMusic.RuntimeKeyIsValid()) {
        tracks.push_back(_bossMusic);
    }
    return tracks;
}

} // namespace bb
