/*
 * Shows the lettered tokens of a level, with one slot for each letter. At level start
 * DisplayTokenInGame hands each slot its letter, and the slot takes its pictures from the biome
 * and its found state from the save. During play, two paths light a slot: a matching pickup sends
 * the icon flying home, and a change of the collected letters activates hidden icons. An arrival
 * is reported back through OnArrivingHome, on which the whole display squashes.
 */
#include "screens/UI/hud/DisplayTokenInGame.h"

#include "character/Pickups/TokenPickup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Utils/AddressableExtensions.h"
#include "foundation/Utils/FancyLogger.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/TokenInfo.h"

namespace bb {
namespace {

constexpr int WAKE_ORDER = -999;
constexpr float FADE_SECONDS = 0.5f;
constexpr Vec2 SQUASH{1.1f, 0.9f};
constexpr float SQUASH_SECONDS = 0.2f;

// Logs what was found, or what is missing.
bool ReportTokenKind(const LevelInfo* level, const BiomeInfo* biome) {
    if (!level) {
        FancyLogger::LogAddressables("Null Level Info given.", true);
    } else if (!biome) {
        FancyLogger::LogAddressables("No Biome Info given for Level Info <<" + level->AssetName() + ">>.");
    } else if (!biome->TokenInfo) {
        FancyLogger::LogAddressables("No Token Info given for Biome Info <<" + biome->AssetName() + ">>.");
    } else {
        // The logger's return value becomes the result, and so decides whether OnLevelStart goes
        // on to fill the slots.
        return FancyLogger::LogAddressables(fmt::format("Token Info <<{}>> given for Level Info <<{}>>.",
                                                        biome->TokenInfo->AssetName(), level->AssetName()));
    }
    return false;
}

} // namespace

void ElementGameplayToken::Describe(Type<ElementGameplayToken>& type) {
    type.Base<ElementWithHomingGO>()
        .Field("_token", &ElementGameplayToken::_token, Required)
        .Field("Key", &ElementGameplayToken::Key);
}

void ElementGameplayToken::Setup(const LevelInfo* level, const std::string& key) {
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(level);
    if (!biome || !biome->TokenInfo) {
        return;
    }
    Key = key;
    AddressableExtensions::SetSprite(*_token, biome->TokenInfo->SpriteNew);
    // The empty slot is the badge's own shape, faded.
    if (Image* slot = Get<Image>(); slot && biome->TokenInfo->CollectionMissing.RuntimeKeyIsValid()) {
        AddressableExtensions::SetSprite(*slot, biome->TokenInfo->CollectionMissing);
    }
    const LevelSave* save = LevelManager::CurrentSave();
    // The saved tokens are one string of letters: with "AC" stored, the slot for "C" is found at
    // index 1 and shows its token.
    _token->GetObject().SetActive(save && save->Tokens.find(key) != std::string::npos);
    Settle();
    // Activate acts only on a hidden icon, so hiding it here is what lets this slot light up again
    // in the new level.
    Icon().SetActive(false);
}

void ElementGameplayToken::PlayArrivingAnimation(Object& landed, bool staggered) {
    ElementWithHomingGO::PlayArrivingAnimation(landed, staggered);
    if (IsActiveAndEnabled()) {
        // Drops an announcement still waiting, so that two landings close together are reported
        // once.
        StopAllRoutines();
        // Waits as long as the base delays its punch, so that the display squashes along with it.
        // For the slot with sibling index 2 that is 2 * 0.3 = 0.6 s.
        Start(AnnounceArrival(Stagger(staggered)));
    }
}

void ElementGameplayToken::OnFirstFrame() {
    Pickup::OnPickedUp.Add(this, &ElementGameplayToken::OnPickedUp);
}

void ElementGameplayToken::OnPickedUp(const Pickup& pickup) {
    if (const auto* token = dynamic_cast<const TokenPickup*>(&pickup); token && token->Key == Key) {
        // No picture is passed, so the icon keeps its own sprite.
        PlayHomingAnimation(GetObject(), pickup.Position(), true, nullptr);
    }
}

Routine ElementGameplayToken::AnnounceArrival(float delay) {
    co_await Seconds(delay);
    OnArrivingHome();
}

void DisplayTokenInGame::Describe(Type<DisplayTokenInGame>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_canvasGroup", &DisplayTokenInGame::_canvasGroup, Required)
        .Field("_tokensValue", &DisplayTokenInGame::_tokensValue, Required)
        .Field("_tokens", &DisplayTokenInGame::_tokens);
}

void DisplayTokenInGame::OnFirstFrame() {
    _canvasGroup->Alpha = 0;
    LevelManager::OnLevelStart.Add(this, &DisplayTokenInGame::OnLevelStart);
    _tokensValue->ValueChanged.Add(this, &DisplayTokenInGame::ShowCollected);
    for (const Ref<ElementGameplayToken>& slot : _tokens) {
        slot->OnArrivingHome.Add(this, &DisplayTokenInGame::Squash);
    }
}

void DisplayTokenInGame::OnLevelStart(const LevelInfo& started) {
    const LevelInfo* level = LevelManager::CurrentLevel();
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(&started);
    GetObject().SetActive(biome && biome->TokenInfo);
    if (!ReportTokenKind(level, biome)) {
        return;
    }
    // The shorter of the two lists sets the bound, so surplus slots or letters are left alone. The
    // slot at position i gets the letter at position i, which makes the order of _tokens matter.
    for (std::size_t i = 0; i < std::min(_tokens.size(), TokenInfo::KEYS.size()); ++i) {
        _tokens[i]->Setup(level, std::string(1, TokenInfo::KEYS[i]));
    }
    // Letters already in the value show at once, without waiting for it to change.
    ShowCollected();
}

void DisplayTokenInGame::ShowCollected() const {
    const std::string& letters = _tokensValue->Value();
    for (const Ref<ElementGameplayToken>& slot : _tokens) {
        // The test for an empty key is needed because searching for an empty string succeeds at
        // position 0, which would light a slot that has no letter yet. Slots already lit are not
        // punched again, since Activate ignores a visible icon.
        if (!slot->Key.empty() && letters.find(slot->Key) != std::string::npos) {
            slot->Activate();
        }
    }
    Tweens::Kill(_canvasGroup);
    TweenAlpha(_canvasGroup, letters.empty() ? 0 : 1, FADE_SECONDS);
}

void DisplayTokenInGame::Squash() const {
    Tweens::Kill(&GetObject());
    // A squash cut off halfway leaves the object deformed, and the next one would then swing back
    // to that shape instead of to full size.
    GetObject().SetLocalScale({1, 1});
    Tweens::Scale(&GetObject(), SQUASH, SQUASH_SECONDS).Loops(2, Loop::Yoyo);
}

} // namespace bb
