/*
 * Fades the map's saturation and contrast as the current node changes, and keeps layer capture and
 * the renderer on while the effect is needed. Both start switched on, and the first node change
 * decides what follows.
 */
#include "screens/map/MapGrayscaler.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Rendering.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "screens/map/MapSwiper.h"

namespace bb {
namespace {

constexpr float FADE_SECONDS = 0.3f;

} // namespace

void MapGrayscaler::Describe(Type<MapGrayscaler>& type) {
    type.Field("_renderer", &MapGrayscaler::_renderer, Required)
        .Field("_contrast", &MapGrayscaler::_contrast)
        .Field("_sortingLayer", &MapGrayscaler::_sortingLayer);
}

void MapGrayscaler::EnableLayerRendering(bool enable, SortingLayer sortingLayer) {
    Rendering::SetCapturedLayers(enable ? std::optional(sortingLayer) : std::nullopt);
}

void MapGrayscaler::OnWake() {
    MapSwiper::OnNodeChange.Add(this, &MapGrayscaler::OnNodeChange);
    SetFiltering(true);
}

void MapGrayscaler::OnNodeChange(int index, Object&) {
    const bool grayed = !LevelInfoExtensions::HasUnlockedLevel(MapSwiper::CurrentBiomeInfo(index));
    // The first node goes through even when it matches the default of not grayed, since filtering
    // was switched on at wake and still has to be settled.
    if (!_first && grayed == _grayed) {
        return;
    }
    _first = false;
    _grayed = grayed;
    // Switched on before either fade, so that the way back to colour is visible too; the
    // completion switches it off again if the node is not grayed.
    SetFiltering(true);
    Material* material = _renderer->SharedMaterial;
    Tweens::Kill(material);
    TweenFloat(material, Material::SATURATION, grayed ? 0 : 1, FADE_SECONDS);
    TweenFloat(material, Material::CONTRAST, grayed ? _contrast : 1, FADE_SECONDS).OnComplete(this, [this] {
        SetFiltering(_grayed);
    });
}

void MapGrayscaler::SetFiltering(bool filtering) {
    EnableLayerRendering(filtering, _sortingLayer);
    _renderer->SetEnabled(filtering);
}

} // namespace bb
