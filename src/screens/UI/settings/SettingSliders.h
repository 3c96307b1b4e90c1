#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorControllerSettings;
class Slider;

// Sets the size of the on-screen controls.
class SliderScaleUI final : public Component {
public:
    static void Describe(Type<SliderScaleUI>& type);

private:
    void OnFirstFrame() override;

    // That of its own object unless content names one.
    Ref<Slider> _slider;
};

// Tunes the swipes, the camera or the speed-up, for this run of the game only.
class SliderSettings final : public Component {
public:
    enum class Setting {
        SwipeAutoFinish,
        SwipeMinDistance,
        CameraZoom,
        CameraOffsetX,
        CameraOffsetY,
        SpeedUpDuration,
        SpeedUpMultiplier
    };

    static void Describe(Type<SliderSettings>& type);

private:
    void OnFirstFrame() override;
    // 0 when whatever holds the setting is missing; writing then does nothing.
    float Read() const;
    void Write(float value) const;

    Ref<Slider> _slider;
    Setting _setting = Setting::SwipeAutoFinish;
    Ref<ActorControllerSettings> _actorControllerSettings;
};

} // namespace bb
