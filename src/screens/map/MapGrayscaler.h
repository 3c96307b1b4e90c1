#pragma once

#include "engine/render/Renderer.h"

namespace bb {

// Greys the map out while the current node's biome has no unlocked level.
class MapGrayscaler final : public Component {
public:
    static void Describe(Type<MapGrayscaler>& type);

    // Has the layers up to the given one copied for the greyscale shader, or stops that.
    static void EnableLayerRendering(bool enable, SortingLayer sortingLayer = SortingLayer::Default);
    // For start-up: nothing is copied until a map asks for it.
    static void AutoDisable() { EnableLayerRendering(false); }

private:
    void OnWake() override;
    void OnDestroy() override { AutoDisable(); }
    void OnNodeChange(int index, Object&);
    // Redrawing the whole screen is dear, so it is done only while it changes anything.
    void SetFiltering(bool filtering);

    Ref<Renderer> _renderer;
    float _contrast = 0.7f;
    SortingLayer _sortingLayer = SortingLayer::Default;
    bool _first = true;
    bool _grayed = false;
};

} // namespace bb
