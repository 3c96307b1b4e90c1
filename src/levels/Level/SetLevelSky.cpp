/*
 * Shows the first loaded sprite as the sky with a white tint; with no sprite, the image keeps both
 * its picture and its tint.
 */
#include "levels/Level/SetLevelSky.h"

#include "engine/ui/Image.h"

namespace bb {

void SetLevelSky::Describe(Type<SetLevelSky>& type) {
    type.Field("_image", &SetLevelSky::_image, Required);
}

void SetLevelSky::Finalize(LevelInfo&) {
    Sprite* sky = _handles.empty() ? nullptr : _handles.front().Result();
    if (sky && _image) {
        _image->SetSprite(sky);
        _image->Tint = Color::White();
    }
}

} // namespace bb
