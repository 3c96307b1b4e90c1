/*
 * Runs a clock that wraps at the length of a day and tints the light from a gradient unless
 * isDisabled is set. An override is a routine that fades the tint and uses the same flag to hold
 * the clock off; a new override stops the one before.
 */
#include "character/levelfx/DayNightCycle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace bb {
namespace {

constexpr float LARGEST_STEP = 1.0f / 8;

} // namespace

void DayNightCycle::Describe(Type<DayNightCycle>& type) {
    type.Field("_dayLight", &DayNightCycle::_dayLight, Required)
        .Field("_dayColors", &DayNightCycle::_dayColors)
        .Field("_dayLength", &DayNightCycle::_dayLength)
        .Field("_duration", &DayNightCycle::_duration)
        .Field("isDisabled", &DayNightCycle::isDisabled)
        .Action("SetTimeOfDay", &DayNightCycle::SetTimeOfDay)
        .Action("SetStaticTimeOfDay", &DayNightCycle::SetStaticTimeOfDay)
        .Action("IsDayCycleInactive", &DayNightCycle::IsDayCycleInactive);
}

void DayNightCycle::SetTimeOfDay(float time) {
    _dayLength = time;
    OnUpdate();
}

void DayNightCycle::SetStaticTimeOfDay(float time) {
    // The time comes before the flag, because OnUpdate colours the light only while isDisabled is
    // off.
    SetTimeOfDay(time);
    isDisabled = true;
}

Color DayNightCycle::CurrentDayTimeColor() const {
    // With a day of 120 and a time of 30, the gradient is read at 0.25.
    return _dayColors.Evaluate(InverseLerp(0, _maxDaylength, _dayLength));
}

void DayNightCycle::GetCurrentFixedDayColor() {
    if (_dayLight) {
        _outTemporaryColor = _dayLight->Tint;
    }
}

void DayNightCycle::OverrideLight(Color color, bool disableEarly) {
    LerpLight.Stop();
    LerpLight = Start(FadeLight(color, disableEarly));
}

// Taken this early so that a time of day set before the first frame is not mistaken for the length of a day.
void DayNightCycle::OnWake() {
    _maxDaylength = _dayLength;
}

void DayNightCycle::OnUpdate() {
    const float time = _dayLength + Time::Delta();
    _dayLength = time > _maxDaylength ? 0 : time;
    if (!isDisabled && _dayLight) {
        _dayLight->Tint = CurrentDayTimeColor();
    }
}

Routine DayNightCycle::FadeLight(Color target, bool disableEarly) {
    Log::Info("Started.");
    isDisabled = isDisabled || disableEarly;
    float elapsed = 0;
    while (elapsed < _duration && _dayLight) {
        // Blends from the present tint, not the starting one, with a weight that grows from 0
        // towards 1/8.
        _dayLight->Tint = Lerp(_dayLight->Tint, target, LARGEST_STEP * elapsed / _duration);
        // With a _duration of 2, elapsed gains 0.25 a second and reaches 2 after 8 seconds.
        elapsed += Time::Delta() / (2 * _duration);
        co_await NextFrame();
    }
    // The blending need not arrive at the target, so it is set exactly here. With a _duration of 0
    // the loop is skipped and the tint changes at once.
    if (_dayLight) {
        _dayLight->Tint = target;
    }
    // Without disableEarly the flag ends up cleared, even if it was set before the fade.
    isDisabled = isDisabled && disableEarly;
    Log::Info("Ended.");
}

} // namespace bb
