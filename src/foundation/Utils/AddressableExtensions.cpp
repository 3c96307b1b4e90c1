/*
 * Routes a sprite reference to a helper component on the target's object, which loads the sprite
 * and hands it to the renderer or image. A repeated call reuses that component, so the new request
 * replaces the older one.
 */
#include "foundation/Utils/AddressableExtensions.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace bb {

void SpriteAssetHandleBehaviour::OnWake() {
    _renderer = Get<SpriteRenderer>();
}

void SpriteAssetHandleBehaviour::Set(Sprite* result) {
    // On an object that has never been active the load can end before the component wakes.
    if (!HasWoken()) {
        OnWake();
    }
    if (_renderer) {
        _renderer->SetSprite(result);
    }
}

void ImageAssetHandleBehaviour::Set(Sprite* result) {
    // Looked up on first use, so this works whether or not the component has woken.
    if (!_image) {
        _image = Get<Image>();
    }
    // An object without an image is passed over silently.
    if (_image) {
        _image->SetSprite(result);
    }
}

void AddressableExtensions::SetSprite(SpriteRenderer& renderer, const AssetReference<Sprite>& reference) {
    renderer.GetObject().GetOrAdd<SpriteAssetHandleBehaviour>().SetReference(reference);
}

void AddressableExtensions::SetSprite(Image& image, const AssetReference<Sprite>& reference) {
    image.GetObject().GetOrAdd<ImageAssetHandleBehaviour>().SetReference(reference);
}

} // namespace bb
