#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Canvas;

// Makes a canvas look through the main camera.
class SetCanvasMainCamera final : public Component {
public:
    static void Describe(Type<SetCanvasMainCamera>& type);

private:
    void OnFirstFrame() override;

    Ref<Canvas> _canvas;
};

// Marks the canvas that holds the sky, so that a cutscene can hide it.
class SkyCanvas final : public Component {
public:
    static inline Ref<SkyCanvas> Instance;

    static void Describe(Type<SkyCanvas>& type);

    Ref<bb::Canvas> Canvas;

private:
    void OnWake() override { Instance = this; }
};

} // namespace bb
