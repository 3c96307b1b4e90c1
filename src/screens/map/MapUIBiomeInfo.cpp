/*
 * Keeps the biome panel in step with the map. When a node belongs to another biome, OnNodeChange
 * slides the panel to x = 0, and the end of that slide starts ChangeContent. This swaps the title
 * and tokens, waits for the layout, and slides the panel out to ShownPosition.
 */
#include "screens/map/MapUIBiomeInfo.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Utils/AddressableExtensions.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/TokenInfo.h"
#include "screens/map/MapSwiper.h"
#include "screens/map/MapUI.h"

namespace bb {
namespace {

// After MapUI, so that it hears of a node when the group has been chosen.
constexpr int WAKE_ORDER = 999;
constexpr double SETTLE_SECONDS = 0.1;
constexpr float PADDINGS = 3;

// The first level of the biome speaks for all of them: if its TokensAmount is 0, the biome counts
// as having no tokens.
bool HasTokens(const BiomeInfo* biome) {
    const LevelInfo* first = biome && !biome->LevelInfos.empty() ? biome->LevelInfos.front().Get() : nullptr;
    return first && biome->TokenInfo && first->TokensAmount > 0;
}

} // namespace

void MapUIBiomeInfo::Describe(Type<MapUIBiomeInfo>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_mapUI", &MapUIBiomeInfo::_mapUI, Required)
        .Field("_padding", &MapUIBiomeInfo::_padding, Required)
        .Field("_canvas", &MapUIBiomeInfo::_canvas, Required)
        .Field("_contentRT", &MapUIBiomeInfo::_contentRT, Required)
        .Field("_safeAreaA", &MapUIBiomeInfo::_safeAreaA, Required)
        .Field("_safeAreaB", &MapUIBiomeInfo::_safeAreaB, Required)
        .Field("_title", &MapUIBiomeInfo::_title, Required)
        .Field("_tokenIcon", &MapUIBiomeInfo::_tokenIcon, Required)
        .Field("_tokenAmount", &MapUIBiomeInfo::_tokenAmount, Required)
        .Field("_animationDuration", &MapUIBiomeInfo::_animationDuration);
}

void MapUIBiomeInfo::OnWake() {
    MapSwiper::OnNodeChange.Add(this, &MapUIBiomeInfo::OnNodeChange);
}

void MapUIBiomeInfo::OnNodeChange() {
    // Moving between nodes of one biome leaves the panel where it is.
    if (_mapUI->CurrentMapGroups() && _mapUI->CurrentBiomeInfo() != _biome.Get()) {
        _biome = _mapUI->CurrentBiomeInfo();
        // An earlier slide that is still running would compete with the new one for the position.
        Tweens::Kill(&GetObject());
        SlideTo(0).OnComplete(this, &MapUIBiomeInfo::ChangeContent);
    }
}

Task<> MapUIBiomeInfo::ChangeContent() {
    // A biome named Forest gives Forest_NAME.
    _title->SetText(_mapUI->CurrentMapGroups()->BiomeName() + "_NAME");
    const bool hasTokens = HasTokens(_biome) && LevelManager::Instance;
    _tokenIcon->GetObject().SetActive(hasTokens);
    _tokenAmount->GetObject().SetActive(hasTokens);
    if (hasTokens) {
        AddressableExtensions::SetSprite(*_tokenIcon, _biome->TokenInfo->MainSprite);
        _tokenAmount->SetText(std::to_string(LevelManager::Instance->Utils.GetCollectedTokensInBiome(_biome)));
    }
    co_await RealSeconds(SETTLE_SECONDS);
    // ShownPosition reads the content's width, so the layout has to be rebuilt for the new title
    // and icon first.
    LayoutController::Rebuild(_contentRT->GetObject());
    SlideTo(ShownPosition());
}

// The distance between the two edges is in world units, and dividing by the canvas scale turns it
// into canvas units. With a width of 300, a left padding of 10 and edges 0.5 apart at scale 0.01,
// the result is -(300 + 30 + 50) = -380. A scale of 0 counts as no unsafe width, which avoids the
// division.
float MapUIBiomeInfo::ShownPosition() const {
    const float scale = _canvas->WorldScale().x;
    const float unsafeWidth = scale == 0 ? 0 : (_safeAreaB->Position().x - _safeAreaA->Position().x) / scale;
    return -(_contentRT->Width() + PADDINGS * _padding->Padding.Left + unsafeWidth);
}

Tween MapUIBiomeInfo::SlideTo(float x) {
    RectTransform& rect = RectTransform::Of(GetObject());
    return TweenAnchoredPosition(&rect, {x, rect.AnchoredPosition().y}, _animationDuration);
}

} // namespace bb
