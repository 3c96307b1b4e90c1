/*
 * Dresses a token in the biome's sprite, or hides it when the level's save already holds its key,
 * and on pickup hands the key to the statistics. The save is only read here, not written.
 */
#include "character/Pickups/TokenPickup.h"

#include "engine/device/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Utils/AddressableExtensions.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/TokenInfo.h"
#include "levels/Statistics/StatisticsManager.h"

namespace bb {

namespace {
constexpr int WAKE_ORDER = 999;
}

void TokenPickup::Describe(Type<TokenPickup>& type) {
    type.Base<Pickup>()
        .WakeOrder(WAKE_ORDER)
        .Field("_renderer", &TokenPickup::_renderer, Required)
        .Field("Key", &TokenPickup::Key);
}

Sprite* TokenPickup::Icon() const {
    return _renderer ? _renderer->GetSprite() : nullptr;
}

void TokenPickup::OnEnable() {
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(LevelManager::CurrentLevel());
    // Without a token info the save is not consulted either, and the token stays as it was placed.
    if (!biome || !biome->TokenInfo) {
        return;
    }
    const LevelSave* save = LevelManager::CurrentSave();
    // Key is searched for as a substring: with "AC" saved, a token "C" hides and a token "B"
    // stays. An empty Key is found in any string.
    if (save && save->Tokens.find(Key) != std::string::npos) {
        GetObject().SetActive(false);
    } else if (_renderer) {
        AddressableExtensions::SetSprite(*_renderer, biome->TokenInfo->MainSprite);
    }
}

void TokenPickup::PickupTriggered() {
    // After a continue the level holds tokens again that the run has already.
    StatisticsManager* statistics = StatisticsManager::Instance;
    if (statistics && !statistics->HasToken(Key)) {
        statistics->AddTokens(Key);
    }
    Pickup::PickupTriggered();
    Haptics::Play(HapticPattern::LightImpact);
}

} // namespace bb
