#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Slider;

// Lets designer events switch gameplay input and tune the hold delay.
class InputAgent final : public Component {
public:
    static void Describe(Type<InputAgent>& type);

    void SetPressHoldDelay(float delay);
    void SetActive(bool active);

private:
    void OnFirstFrame() override;

    Ref<Slider> _delaySlider;
};

} // namespace bb
