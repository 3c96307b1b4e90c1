/*
 * Lists the prizes of the run as pictures in a grid and slides the strip that holds them into
 * view. OnEnable rebuilds the grid each time: it clears the old elements, creates an ElementIndex
 * for each prize that can be pictured, and sizes the grid by their number. With no such prize the
 * strip stays at its start position.
 */
#include "screens/results/ViewWinIndex.h"

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "customisation/Decoration/DecorationInfo.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Utils/Extensions.h"
#include "foundation/Utils/LowerCase.h"
#include "screens/results/RunPrizes.h"

namespace bb {

void ElementIndex::Describe(Type<ElementIndex>& type) {
    type.Field("_text", &ElementIndex::_text, Required).Field("_image", &ElementIndex::_image, Required);
}

void ElementIndex::Setup(const ScriptableWithIDNameSprite& item, int amount) {
    GetObject().SetName(fmt::format("{0}  [{1}]", item.Name, amount));
    _text->SetText(amount < 2 ? "" : fmt::format("x{0}", amount));
    const std::string name = ToLower(item.AssetName());
    // Sorted by asset name, so renaming an asset can move its element. Each place is set among the
    // elements present at that moment, and a later fruit goes in front of them.
    if (name.find("fruit") != std::string::npos) {
        GetObject().SetSiblingIndex(0);
    } else if (name.find("crystal") != std::string::npos) {
        GetObject().SetSiblingIndex(1);
    }
    // Cosmetics and decorations are drawn with their own icon, everything else with its general
    // sprite.
    const auto* piece = dynamic_cast<const CosmeticsInfo*>(&item);
    const auto* decoration = dynamic_cast<const DecorationInfo*>(&item);
    _image->SetSprite(piece ? piece->Icon : (decoration ? decoration->Icon : item.Sprite));
}

void ViewWinIndex::Describe(Type<ViewWinIndex>& type) {
    type.WakeOrder(9)
        .Field("_strip", &ViewWinIndex::_strip, Required)
        .Field("_startPosition", &ViewWinIndex::_startPosition)
        .Field("_endPosition", &ViewWinIndex::_endPosition)
        .Field("_element", &ViewWinIndex::_element, Required)
        .Field("_grid", &ViewWinIndex::_grid, Required)
        .Field("_maxRows", &ViewWinIndex::_maxRows)
        .Field("_delay", &ViewWinIndex::_delay)
        .Field("_duration", &ViewWinIndex::_duration);
}

void ViewWinIndex::OnEnable() {
    Object& grid = _grid->GetObject();
    _strip->SetAnchoredPosition({_startPosition, STRIP_HEIGHT});
    Extensions::DestroyAllChildren(&grid, true);
    for (const auto& [item, amount] : RunPrizes()) {
        if (const auto* pictured = item.As<ScriptableWithIDNameSprite>()) {
            Instantiate(*_element, &grid).Setup(*pictured, amount);
        }
    }
    // The division rounds up: with 4 rows, 8 elements need 7 / 4 + 1 = 2 columns and 9 need 3. The
    // bound of 1 avoids a division by zero.
    if (grid.ChildCount() > 0) {
        // As many columns as keep it to the most rows.
        _grid->Columns = (grid.ChildCount() - 1) / std::max(_maxRows, 1) + 1;
        TweenAnchoredPosition(_strip, {_endPosition, STRIP_HEIGHT}, _duration).SetEase(Ease::OutBack).Delay(_delay);
    }
}

void ViewWinIndex::OnDisable() {
    Tweens::Kill(&_strip->GetObject());
}

} // namespace bb
