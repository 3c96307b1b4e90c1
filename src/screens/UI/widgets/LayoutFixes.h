#pragma once

#include "engine/scene/Component.h"

namespace bb {

class AspectRatioFitter;
class Image;
class LayoutElement;
class RectTransform;

// Keeps a rectangle, by default its own, inside the part of the screen that no notch hides.
class UISafeArea final : public Component {
public:
    static void Describe(Type<UISafeArea>& type);

private:
    void OnEnable() override;

    Ref<RectTransform> _rectTransform;
};

// Gives a fitter the proportions of an image's picture.
class AspectRatioSetter final : public Component {
public:
    static void Describe(Type<AspectRatioSetter>& type);

private:
    void OnEnable() override;

    Ref<AspectRatioFitter> _fitter;
    Ref<Image> _image;
    bool _resetPosition = true;
};

// Chooses between two layout elements by whether a watched rectangle has grown wider than this one.
class RectTransformMaxSize final : public Component {
public:
    static void Describe(Type<RectTransformMaxSize>& type);

private:
    void OnEnable() override { CompareSoon(); }
    Task<> CompareSoon();

    Ref<RectTransform> _watchRT;
    Ref<LayoutElement> _watchIsBigger;
    Ref<LayoutElement> _watchIsSmaller;
};

} // namespace bb
