#pragma once

#include "engine/scene/Component.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ButtonPlayLevelNew;
class Image;
class LevelInfo;
class Text;
struct LevelSave;

// Fills a pin's details with the level's lettered tokens, its special tokens and its fruit count.
class MapPinTokens final : public Component {
public:
    static void Describe(Type<MapPinTokens>& type);

private:
    void OnWake() override;
    void OnDetailsShow(const LevelInfo& level);
    void ShowFruits(int fruits, const LevelSave* save);
    void ShowSlot(std::size_t slot, const LevelInfo& level, const LevelSave* save);
    bool HasSpecialToken(std::size_t slot, const LevelSave& save) const;
    Color SlotTint(bool collected) const { return Color::White().WithAlpha(collected ? 1 : _tokenAlpha); }

    Ref<ButtonPlayLevelNew> _buttonPlay;
    std::vector<Ref<Image>> _tokens;
    // The opacity of a token that is still to be collected.
    float _tokenAlpha = 0.3f;
    Ref<CurrencyInfos> _currencies;
    Ref<ValueInt> _goldMultiplier;
    // Its parent is the whole display.
    Ref<Text> _fruitsAmount;
    Ref<CurrencyInfo> _fruitCurrency;
    std::vector<std::string> _tokenLetters = {"A", "B", "C"};
};

} // namespace bb
