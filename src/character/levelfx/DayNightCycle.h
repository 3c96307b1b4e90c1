#pragma once

#include "engine/animation/Gradient.h"
#include "engine/render/Light2D.h"

namespace bb {

// Colours a level's light by the time of day, and fades it to another colour for as long as an agent asks.
class DayNightCycle final : public Component {
public:
    static void Describe(Type<DayNightCycle>& type);

    void SetTimeOfDay(float time);
    // Sets the time and leaves the light at that colour.
    void SetStaticTimeOfDay(float time);
    void IsDayCycleInactive(bool value) { isDisabled = value; }

    Color CurrentDayTimeColor() const;
    // Remembers the light's present colour for GetOutsideTempColor.
    void GetCurrentFixedDayColor();
    Color GetOutsideTempColor() const { return _outTemporaryColor; }
    // Fades the light to `color`. With `disableEarly` the clock stops colouring it at once; without, the clock takes
    // over again when the fade ends.
    void OverrideLight(Color color, bool disableEarly);

    // The clock runs on, but does not colour the light.
    bool isDisabled = false;

private:
    void OnWake() override;
    void OnUpdate() override;
    Routine FadeLight(Color target, bool disableEarly);

    Ref<Light2D> _dayLight;
    Gradient _dayColors;
    // The time of day; content gives it the length of a day.
    float _dayLength = 0;
    // A fade takes twice its square, in seconds.
    float _duration = 0;
    float _maxDaylength = 0;
    // The running override, which reads as none once it has ended.
    RoutineHandle LerpLight;
    Color _outTemporaryColor = Color::Clear();
};

} // namespace bb
