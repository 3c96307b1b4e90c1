/*
 * Declares a panel driven by events: outside callers get Craft, while showing and hiding stay
 * private.
 */
#pragma once

#include "customisation/Crafting/CraftingRecipeElement.h"
#include "customisation/Decoration/ElementDecoration.h"

namespace bb {

class AudioClip;

// The panel that shows a decoration's recipe and crafts it.
class DecorationRecipeUI final : public Component {
public:
    static void Describe(Type<DecorationRecipeUI>& type);

    void Craft();

private:
    void OnWake() override;
    void OnSeeRecipe(DecorationInfo* decoration);
    void OnPossessionChanged(ScriptableWithID& item);
    void Show(DecorationInfo& decoration);
    void Hide();

    Ref<Object> _panel;
    Ref<Button> _craftButton;
    Ref<ElementDecoration> _element;
    // One row for each ingredient; spare rows are hidden.
    std::vector<Ref<CraftingRecipeElement>> _items;
    Ref<AudioClip> _craftingDoneAudio;
    // The decoration on show, null while the panel is hidden.
    Ref<DecorationInfo> _info;
};

} // namespace bb
