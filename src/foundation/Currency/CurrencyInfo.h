#pragma once

#include <vector>

#include "foundation/Possession/Possession.h"

namespace bb {

// A currency: a counted possession whose amount is mirrored in an observable value for display.
class CurrencyInfo final : public PossessionSyncedInfo {
public:
    static void Describe(Type<CurrencyInfo>& type);

    PossessionSaveMode SaveMode() const override { return PossessionSaveMode::Remote; }
    // One of its pictures, drawn anew on every call; none when it has none.
    bb::Sprite* Icon() const { return Random::Pick(_icons); }

    Ref<bb::Sprite> SmallSprite;

private:
    std::vector<Ref<bb::Sprite>> _icons;
};

class CurrencyInfos final : public ScriptableInfoWithArray<CurrencyInfo> {};

} // namespace bb
