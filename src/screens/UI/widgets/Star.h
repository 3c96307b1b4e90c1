#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace bb {

class Image;

// A picture that swings and fades into place when enabled. It shows once: disabling it deactivates its object.
class Star final : public Component {
public:
    static void Describe(Type<Star>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Image* GetImage() const;

    Ref<Image> _image;
    float _duration = 0.3f;
    float _startScale = 1.2f;
    Ease _easeScale = Ease::InQuad;
    float _startRotation = 10;
    Ease _easeRotation = Ease::OutBack;
    DesignerEvent _onComplete;
};

} // namespace bb
