/*
 * Names the level's sky sprite as the one asset for the base class to prepare, and declares the
 * Finalize step that goes with it.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "levels/Level/PrepareLevelAddressable.h"

namespace bb {

class Image;

// Shows the level's sky picture.
class SetLevelSky final : public PrepareLevelAddressable<Sprite> {
public:
    static void Describe(Type<SetLevelSky>& type);

    void Finalize(LevelInfo& level) override;

private:
    std::vector<AssetReference<Sprite>> GetAssetReference(const LevelInfo& level) const override {
        return {level.SkySprite};
    }

    Ref<Image> _image;
};

} // namespace bb
