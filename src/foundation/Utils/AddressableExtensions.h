#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Utils/AssetHandleBehaviour.h"

namespace bb {

class Image;
class SpriteRenderer;

// Puts a sprite that is loaded on demand into the sprite renderer of its object.
class SpriteAssetHandleBehaviour final : public AssetHandleBehaviour<Sprite> {
private:
    void OnWake() override;
    void Set(Sprite* result) override;

    Ref<SpriteRenderer> _renderer;
};

// Puts a sprite that is loaded on demand into the image of its object.
class ImageAssetHandleBehaviour final : public AssetHandleBehaviour<Sprite> {
private:
    void Set(Sprite* result) override;

    Ref<Image> _image;
};

// Shows the sprite once it has loaded, adding the component that holds its handle if there is none yet.
class AddressableExtensions {
public:
    static void SetSprite(SpriteRenderer& renderer, const AssetReference<Sprite>& reference);
    static void SetSprite(Image& image, const AssetReference<Sprite>& reference);
};

} // namespace bb
