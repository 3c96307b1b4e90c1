/*
 * Replaces the game's time scale with _timeMultiplier while the powerup runs, and puts the earlier
 * scale back at the end. A pause sets the scale to 1 and leaving it restores the saved one: with a
 * multiplier of 0.5, pausing saves 0.5 and resuming sets it again.
 */
#include "levels/Powerups/Effects/PowerupEffectSlowtime.h"

#include "engine/core/Time.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {

void PowerupEffectSlowtime::Describe(Type<PowerupEffectSlowtime>& type) {
    type.Base<PowerupEffectTemplate>()
        .Field("_timeMultiplier", &PowerupEffectSlowtime::_timeMultiplier)
        .Action("SetTime", &PowerupEffectSlowtime::SetTime)
        .Action("ResetTime", &PowerupEffectSlowtime::ResetTime);
}

void PowerupEffectSlowtime::Init(PowerupEffect& powerup) {
    PowerupEffectTemplate::Init(powerup);
    ViewPause::OnPaused.Add(this, &PowerupEffectSlowtime::OnPaused);
    // Going back to 0 would stop the game for good.
    _defTimeScale = Time::Scale() > 0 ? Time::Scale() : 1;
    // Has to follow the saving of the scale, or ResetTime would bring back the slow one.
    SetTime();
}

void PowerupEffectSlowtime::Uninit() {
    PowerupEffectTemplate::Uninit();
    ResetTime();
    // If the powerup ends during a pause, resuming now sets the normal scale, not the slow one
    // saved when the pause began.
    _savedTimeScale = _defTimeScale;
}

void PowerupEffectSlowtime::SetTime() const {
    Time::SetScale(_timeMultiplier);
}

void PowerupEffectSlowtime::ResetTime() const {
    Time::SetScale(_defTimeScale);
}

void PowerupEffectSlowtime::OnPaused(bool paused) {
    if (paused) {
        _savedTimeScale = Time::Scale();
    }
    Time::SetScale(paused ? 1 : _savedTimeScale);
}

} // namespace bb
