#pragma once

#include "foundation/Values/ScriptableValue.h"
#include "screens/UI/ButtonBase.h"

namespace bb {

// Wins the level at once, with all its tokens.
class ButtonSkipLevel final : public ButtonBase {
public:
    static void Describe(Type<ButtonSkipLevel>& type);

    void SkipLevel() const;

private:
    void OnButtonClick() override { SkipLevel(); }

    Ref<ValueString> _tokenValue;
};

// Stops game time, or lets it run at full speed again.
class ButtonTimeFreeze final : public ButtonBase {
    void OnButtonClick() override;
};

// A debug button that deliberately does nothing; biomes open with DebugManager::UnlockLevels.
class ButtonUnlockNextBiome final : public ButtonBase {
    void OnButtonClick() override {}
};

} // namespace bb
