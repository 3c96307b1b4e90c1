/*
 * Chooses and plays a level's tracks. GetAssetReference lists them with the special one last, the
 * base class loads them into _handles in that order, and Finalize keeps either the last or the
 * others and starts one. OnUpdate starts another when the current one has run its length.
 */
#include "levels/Level/PlayLevelMusic.h"

#include "engine/core/Random.h"
#include "foundation/Audio/AudioManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfoExtensions.h"

namespace bb {

// The last track is the boss's, or the level's own in its place.
std::vector<AssetReference<AudioClip>> PlayLevelMusic::GetAssetReference(const LevelInfo& level) const {
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(&level);
    std::vector<AssetReference<AudioClip>> tracks;
    if (biome) {
        tracks = biome->GetAllMusic();
    }
    if (level.MusicOverride.RuntimeKeyIsValid()) {
        // Makes room for one track when there is none, as back() needs an element. With A, B and
        // the boss's C, an override O gives A, B, O; with no tracks it gives O alone.
        tracks.resize(std::max<std::size_t>(tracks.size(), 1));
        tracks.back() = level.MusicOverride;
    }
    return tracks;
}

void PlayLevelMusic::Finalize(LevelInfo& level) {
    _musicList.clear();
    // Three handles give the first two for an ordinary level, and the third for a boss or an
    // override. A lone handle is used for any level, which would otherwise have no music.
    const bool onlyLast = _handles.size() == 1 || level.IsBoss() || level.MusicOverride.RuntimeKeyIsValid();
    for (const AssetHandle<AudioClip>& handle : _handles) {
        const bool isLast = &handle == &_handles.back();
        if (isLast == onlyLast && handle.Result()) {
            _musicList.emplace_back(handle.Result());
        }
    }
    StartLevelMusic();
}

void PlayLevelMusic::OnUpdate() {
    if (_currentMusic && Time::RealNow() >= _currentStart + _currentMusic->Length) {
        StartLevelMusic();
    }
}

void PlayLevelMusic::OnDestroy() {
    FancyLogger::LogContent("Stopping music.");
}

void PlayLevelMusic::StartLevelMusic() {
    _currentStart = Time::RealNow();
    AudioClip* chosen = GetMusic();
    _currentMusic = OnStartMusic.Ask(chosen, chosen);
    const std::string change = "Changing music to <<" + (_currentMusic ? _currentMusic->AssetName() : "NULL") + ">>";
    FancyLogger::LogContent(fmt::format("{0} ({1}).", change, _currentMusic ? _currentMusic->Length : 0));
    AudioManager::PlayMusic(_currentMusic);
}

AudioClip* PlayLevelMusic::GetMusic() const {
    const int count = static_cast<int>(_musicList.size());
    if (count < 2) {
        return count == 0 ? nullptr : _musicList.front().Get();
    }
    int index = _lastMusicIndex;
    // Ends because there are at least two indexes to draw from. With three tracks and 1 played
    // last, it draws until it gets 0 or 2.
    while (index == _lastMusicIndex) {
        index = Random::Range(0, count);
    }
    _lastMusicIndex = index;
    return _musicList[index];
}

} // namespace bb
