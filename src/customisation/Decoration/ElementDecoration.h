#pragma once

#include "customisation/Decoration/DecorationInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"
#include "levels/tutorial/IHelpHand.h"

namespace bb {

class CanvasGroup;
class Image;

// The tile of one decoration. A tap looks at a new one, opens the recipe of an unmade one and places a made one.
class ElementDecoration final : public Component, public IHelpHandElement {
public:
    static void Describe(Type<ElementDecoration>& type);

    void Setup(DecorationInfo* decoration, int index);
    // Leaves the grid, fades away and destroys itself.
    void Unsetup();
    void SetCheckGO() const;
    void OnButtonClicked() const;

    bool IsLocked() const override { return false; }
    ScriptableWithID* Info() const override { return _info; }
    Button* GetButton() const override;

private:
    static constexpr float FADE_IN = 0.3f;
    static constexpr float FADE_OUT = 0.2f;
    static constexpr float STAGGER = 0.05f;
    // How many parents up a leaving tile moves, so that the grid closes up behind it.
    static constexpr int LEVELS_OUT_OF_GRID = 4;

    void OnWake() override;
    void OnFirstFrame() override;
    void RefreshEquipped() const;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _image;
    // The set's badge; its parent is the badge's frame.
    Ref<Image> _set;
    Ref<Object> _equipped;
    Ref<Button> _button;
    // The mark of what can be crafted now.
    Ref<Object> _checkGO;
    DesignerEventOf<DecorationInfo*> _onSetup;
    Ref<DecorationInfo> _info;
    int _index = 0;
};

} // namespace bb
