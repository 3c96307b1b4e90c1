#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ButtonPlayLevelNew;
class MapScroller;
class MapSwiper;

// Pulses the pin, among those beneath it, of the level that the player should play next, and moves the map there.
class MapPinHighlighter final : public Component {
public:
    static void Describe(Type<MapPinHighlighter>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    std::size_t ChooseIndex() const;
    void Highlight(ButtonPlayLevelNew& pin);

    // The pulse swaps the two scales back and forth.
    Vec2 _pulseLimits{1, 1};
    float _pulseDuration = 0.5f;
    Ref<MapSwiper> _mapSwiper;
    Ref<MapScroller> _mapScroller;
    std::vector<Ref<ButtonPlayLevelNew>> _pins;
    Ref<Object> _highlighted;
};

} // namespace bb
