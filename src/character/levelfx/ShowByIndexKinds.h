#pragma once

#include "character/levelfx/ShowByIndex.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/shape/SpriteShapeController.h"

namespace bb {

// Activates one of several objects and deactivates the others.
class ShowByIndexObject final : public ShowByIndex<Ref<Object>> {
private:
    void Apply() override;
};

// Base of those that change a sprite renderer.
template <class T>
class ShowByIndexSpriteRenderer : public ShowByIndex<T> {
public:
    static void Describe(Type<ShowByIndexSpriteRenderer>& type) {
        type.template Base<ShowByIndex<T>>().Field("_renderer", &ShowByIndexSpriteRenderer::_renderer, Required);
    }

protected:
    Ref<SpriteRenderer> _renderer;
};

// Gives a sprite renderer one of several colours.
class ShowByIndexSpriteRendererColor final : public ShowByIndexSpriteRenderer<Color> {
private:
    void Apply() override;
};

// Gives a sprite renderer one of several sprites.
class ShowByIndexSpriteRendererSprite final : public ShowByIndexSpriteRenderer<Ref<Sprite>> {
private:
    void Apply() override;
};

// Dresses a shape in one of several sets of pictures.
class ShowByIndexSpriteShapeTexture final : public ShowByIndex<Ref<SpriteShape>> {
public:
    static void Describe(Type<ShowByIndexSpriteShapeTexture>& type);

private:
    void Apply() override;

    Ref<SpriteShapeController> _controller;
};

} // namespace bb
