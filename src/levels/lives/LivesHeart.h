#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Image;

// One heart in the row of hearts.
class LivesHeart final : public Component {
public:
    static void Describe(Type<LivesHeart>& type);

    void SetActive(bool active);

private:
    void OnDisable() override;

    Ref<Image> _image;
};

} // namespace bb
