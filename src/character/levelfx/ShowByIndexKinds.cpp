/*
 * Puts the element picked by the shared index into effect, as an active object, a tint, a sprite
 * or a shape. The last three change nothing when Chosen has no element.
 */
#include "character/levelfx/ShowByIndexKinds.h"

namespace bb {

void ShowByIndexObject::Apply() {
    // Takes Index rather than Chosen because the other objects must be switched off too. A looped
    // index of -1 matches none, so all go off. An object listed twice ends up as its last entry
    // says.
    const int index = Index();
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (_objects[i]) {
            _objects[i]->SetActive(std::cmp_equal(i, index));
        }
    }
}

void ShowByIndexSpriteRendererColor::Apply() {
    if (const auto color = Chosen(); color && _renderer) {
        _renderer->Tint = *color;
    }
}

void ShowByIndexSpriteRendererSprite::Apply() {
    if (const auto sprite = Chosen(); sprite && _renderer) {
        _renderer->SetSprite(*sprite);
    }
}

void ShowByIndexSpriteShapeTexture::Describe(Type<ShowByIndexSpriteShapeTexture>& type) {
    type.Base<ShowByIndex>().Field("_controller", &ShowByIndexSpriteShapeTexture::_controller, Required);
}

void ShowByIndexSpriteShapeTexture::Apply() {
    if (const auto shape = Chosen(); shape && _controller) {
        _controller->SetShape(*shape);
    }
}

} // namespace bb
