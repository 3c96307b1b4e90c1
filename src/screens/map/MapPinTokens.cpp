/*
 * Fills a pin's fruit counter and token slots from the level's data and its save when the play
 * button announces the details. Counter and slots are independent, and both cope with a missing
 * save: the counter shows zero, and the slots keep their present picture and tint. A slot takes a
 * special token first and otherwise the biome's regular one, tinted by whether the slot's letter
 * is found in the save.
 */
#include "screens/map/MapPinTokens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Utils/AddressableExtensions.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/TokenInfo.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/map/MapPin.h"

namespace bb {
namespace {

// An entry holds one character for each pickup that has been collected.
std::int64_t CountIn(const LevelSave* save, const std::string& key) {
    // A missing save and a missing entry both count as zero.
    const std::string* entry = save ? save->FindCustom(key) : nullptr;
    return entry ? std::ssize(*entry) : 0;
}

} // namespace

void MapPinTokens::Describe(Type<MapPinTokens>& type) {
    type.WakeOrder(MapPin::WAKE_ORDER)
        .Field("_buttonPlay", &MapPinTokens::_buttonPlay)
        .Field("_tokens", &MapPinTokens::_tokens)
        .Field("_tokenAlpha", &MapPinTokens::_tokenAlpha)
        .Field("_currencies", &MapPinTokens::_currencies)
        .Field("_goldMultiplier", &MapPinTokens::_goldMultiplier)
        .Field("_fruitsAmount", &MapPinTokens::_fruitsAmount)
        .Field("_fruitCurrency", &MapPinTokens::_fruitCurrency)
        .Field("_tokenLetters", &MapPinTokens::_tokenLetters);
}

void MapPinTokens::OnWake() {
    if (_buttonPlay) {
        _buttonPlay->OnDetailsShow.Add(this, &MapPinTokens::OnDetailsShow);
    }
}

void MapPinTokens::OnDetailsShow(const LevelInfo& level) {
    const LevelSave* save = LevelManager::Instance ? LevelManager::Instance->Saver.GetLevelSave(&level) : nullptr;
    if (_fruitsAmount && _fruitCurrency) {
        ShowFruits(level.CompletionFruits, save);
    }
    for (std::size_t slot = 0; slot < _tokens.size(); ++slot) {
        if (_tokens[slot]) {
            ShowSlot(slot, level, save);
        }
    }
}

void MapPinTokens::ShowFruits(int fruits, const LevelSave* save) {
    Ref(_fruitsAmount->GetObject().Parent())->SetActive(fruits > 0);
    const int goldValue = _goldMultiplier ? _goldMultiplier->Value() : 1;
    // Gold pickups are kept under a key of their own and weighted by the multiplier. At 5, 3 plain
    // and 2 gold ones make 3 + 5 * 2 = 13, shown as 10/10 if the level gives 10.
    const std::int64_t count =
        CountIn(save, _fruitCurrency->ID) + goldValue * CountIn(save, _fruitCurrency->ID + "GOLD");
    _fruitsAmount->SetText(fmt::format("{}/{}", std::min<std::int64_t>(count, fruits), fruits));
}

void MapPinTokens::ShowSlot(std::size_t slot, const LevelInfo& level, const LevelSave* save) {
    Image& image = *_tokens[slot];
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(&level);
    // A TokensAmount of 3 makes slots 0 to 2 regular. The biome checks in here are what allow the
    // regular branch below to dereference it.
    const bool isRegular = biome && biome->TokenInfo && static_cast<int>(slot) < level.TokensAmount;
    image.GetObject().SetActive(isRegular || !level.SpecialTokens.empty());
    // Past this point the slot's letter can be read by index, here and in HasSpecialToken.
    if (!save || !save->Unlocked || slot >= _tokenLetters.size()) {
        return;
    }
    if (slot < level.SpecialTokens.size() && level.SpecialTokens[slot]) {
        // It takes the slot, so the lettered token's picture must not arrive on top of it.
        image.SetSprite(level.SpecialTokens[slot]->Sprite);
        image.Tint = SlotTint(HasSpecialToken(slot, *save));
    } else if (isRegular) {
        AddressableExtensions::SetSprite(image, biome->TokenInfo->MainSprite);
        image.Tint = SlotTint(save->Tokens.find(_tokenLetters[slot]) != std::string::npos);
    }
}

bool MapPinTokens::HasSpecialToken(std::size_t slot, const LevelSave& save) const {
    // Reading starts at the entry with the slot's own number. From there on, the first key that is
    // a listed currency's ID decides the result, and entries after it are not read.
    for (std::size_t index = slot; _currencies && index < save.CustomJSON.size(); ++index) {
        const auto& [key, letters] = save.CustomJSON[index];
        const auto isKey = [&](const CurrencyInfo* currency) { return currency && currency->ID == key; };
        if (std::ranges::any_of(_currencies->Infos, isKey)) {
            return letters.find(_tokenLetters[slot]) != std::string::npos;
        }
    }
    return false;
}

} // namespace bb
