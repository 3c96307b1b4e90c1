#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class AudioClip;
class CurrencyInfo;
class LevelInfo;
class Pickup;

// Holds the one level that is golden until it is won or the game quits, and gives it its music and richer pickups.
class GoldenManager final : public Component {
public:
    static void Describe(Type<GoldenManager>& type);

    static inline Ref<LevelInfo> GoldenLevelInfo;

    // The story levels that have been won, in the order of their saves.
    static std::vector<LevelInfo*> CompletedLevels();

    // Picks one of those, if there is any.
    void TurnGold() const;
    void SetGoldenLevel(LevelInfo* level) const;
    void UnsetGoldenLevel() const { SetGoldenLevel(nullptr); }

private:
    void OnWake() override { UnsetGoldenLevel(); }
    void OnFirstFrame() override;
    // The golden level's own cutscene is skipped.
    static bool OnForcedVideoOvertakeFail(LevelInfo& level) { return &level == GoldenLevelInfo.Get(); }
    AudioClip* OnGetMusic(AudioClip* clip) const;
    void GildPickups() const;

    Ref<ValueBool> _isGoldenAvailable;
    Ref<ValueBool> _isCurrentLevelGolden;
    // The saved pickups of these currencies become `_curencyPickup`.
    std::vector<Ref<CurrencyInfo>> _currencyInfos;
    Ref<Pickup> _curencyPickup;
    Ref<AudioClip> _music;
};

} // namespace bb
