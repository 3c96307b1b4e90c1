#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class CosmeticsInfoCollections;
class IHelpHandElement;
class ScriptableTag;
class Toggle;
class ToggleChangeCosmeticsFilter;
class ViewCosmetics;

// Opens the wardrobe on the first thing that the player has not seen yet, and points a hand at it.
class ViewCosmeticsFirstTime final : public Component {
public:
    static constexpr const char* SAVE_KEY = "HandInCosmetics";

    static void Describe(Type<ViewCosmeticsFirstTime>& type);

private:
    void OnWake() override;
    void OnDisable() override { EndHint(); }
    void OnViewShow();
    void OnElementInstantiated(IHelpHandElement& element);
    // The tab of the selected character's first unseen outfit, or else piece.
    std::optional<Ref<ScriptableTag>> TagOfUnseen() const;
    Routine Hint();
    void EndHint();

    Ref<ViewCosmetics> _view;
    Ref<Object> _clickBlocker;
    // The hand.
    Ref<Object> _instantiate;
    bool _onlyOnce = false;
    std::vector<Ref<ToggleChangeCosmeticsFilter>> _toggles;
    Ref<ScriptableTag> _collectionTag;
    Ref<CosmeticsInfoCollections> _collections;

    Ref<Toggle> _toggle;
    Ref<Button> _target;
    Ref<Button> _button;
    Ref<Object> _instance;
};

} // namespace bb
