#pragma once

#include "engine/audio/AudioClip.h"
#include "levels/Level/PrepareLevelAddressable.h"

namespace bb {

// Plays the level's music: its own track, its biome's boss track, or the biome's other tracks in random order.
class PlayLevelMusic final : public PrepareLevelAddressable<AudioClip> {
public:
    // May answer another track to play instead.
    static inline Hook<AudioClip*, AudioClip*> OnStartMusic;

    void Finalize(LevelInfo& level) override;

private:
    std::vector<AssetReference<AudioClip>> GetAssetReference(const LevelInfo& level) const override;
    void OnUpdate() override;
    void OnDestroy() override;
    void StartLevelMusic();
    AudioClip* GetMusic() const;

    // Kept from level to level, so that no track comes twice in a row.
    static inline int _lastMusicIndex = -1;
    std::vector<Ref<AudioClip>> _musicList;
    Ref<AudioClip> _currentMusic;
    double _currentStart = 0;
};

} // namespace bb
