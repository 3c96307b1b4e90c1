#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace bb {

class BiomeInfo;
class Image;
class LayoutGroup;
class LocalizedText;
class MapUI;
class RectTransform;
class Text;

// The panel that slides in from the right with the current biome's title and the tokens collected in it.
class MapUIBiomeInfo final : public Component {
public:
    static void Describe(Type<MapUIBiomeInfo>& type);

private:
    void OnWake() override;
    void OnNodeChange();
    Task<> ChangeContent();
    float ShownPosition() const;
    Tween SlideTo(float x);

    Ref<MapUI> _mapUI;
    Ref<LayoutGroup> _padding;
    Ref<Object> _canvas;
    Ref<RectTransform> _contentRT;
    // The right edges of the safe area and of the screen.
    Ref<Object> _safeAreaA;
    Ref<Object> _safeAreaB;
    Ref<LocalizedText> _title;
    Ref<Image> _tokenIcon;
    Ref<Text> _tokenAmount;
    float _animationDuration = 0.25f;
    Ref<BiomeInfo> _biome;
};

} // namespace bb
