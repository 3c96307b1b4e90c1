/*
 * Shows or hides one heart through its image, and ends the image's tweens when the component is
 * disabled.
 */
#include "levels/lives/LivesHeart.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"

namespace bb {

void LivesHeart::Describe(Type<LivesHeart>& type) {
    type.Field("_image", &LivesHeart::_image, Required);
}

void LivesHeart::SetActive(bool active) {
    if (_image) {
        _image->SetEnabled(active);
    }
}

void LivesHeart::OnDisable() {
    Tweens::Kill(_image);
}

} // namespace bb
