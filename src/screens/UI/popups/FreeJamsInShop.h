#pragma once

#include "engine/scene/Component.h"

namespace bb {

class PopupIAP;
class ScriptableWithID;

// Tells the player of the shop's free jam in the second run after an unlock, and lights the shop button of the home
// screen from then on, until the shop has been opened.
class FreeJamsInShop final : public Component {
public:
    static void Describe(Type<FreeJamsInShop>& type);

private:
    void OnFirstFrame() override;
    void LightHint();
    void OnShopShown(const PopupIAP& shop);

    Ref<ScriptableWithID> _ifUnlocked;
    Ref<Object> _hint;
};

} // namespace bb
