/*
 * Steps through a list of particle trails with their sounds, driven by the controller's full-speed
 * events. PlayPS shows the module at _index, moves _index on and schedules itself again until the
 * list ends. StopAll ends both the particles and the pending step, so no more than one step is
 * waiting.
 */
#include "character/Actor/ActorSpedUpTrail.h"

#include "character/Actor/ActorController.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/render/ParticleSystem.h"

namespace bb {
namespace {

constexpr std::string_view NEXT_STEP = "PlayPS";

} // namespace

void ActorSpedUpTrail::Module::Describe(Type<Module>& type) {
    type.Field("PS", &Module::PS, Required).Field("Sound", &Module::Sound);
}

void ActorSpedUpTrail::Describe(Type<ActorSpedUpTrail>& type) {
    type.Field("_controller", &ActorSpedUpTrail::_controller, Required)
        .Field("_intervals", &ActorSpedUpTrail::_intervals)
        .Field("_modules", &ActorSpedUpTrail::_modules)
        .Action("SetTrailActive", &ActorSpedUpTrail::SetTrailActive);
}

void ActorSpedUpTrail::SetTrailActive(bool active) {
    _active = active;
    if (active) {
        PlayPS();
        return;
    }
    // While a trail plays, _index is already one past it. With module 1 showing, _index goes from
    // 2 back to 1, so module 1 plays again when the trail returns.
    --_index;
    StopAll();
}

void ActorSpedUpTrail::OnEnable() {
    _controller->Properties.OnSpeedUpMaxOn.Add(this, [this] {
        _index = 0;
        PlayPS();
    });
    _controller->Properties.OnSpeedUpMaxOff.Add(this, [this] {
        _index = -1;
        StopAll();
    });
}

void ActorSpedUpTrail::OnDisable() {
    if (_controller) {
        _controller->Properties.OnSpeedUpMaxOn.Remove(this);
        _controller->Properties.OnSpeedUpMaxOff.Remove(this);
    }
    StopAll();
}

void ActorSpedUpTrail::PlayPS() {
    StopAll();
    // Covers a character below full speed as well as an empty list.
    if (_index < 0 || _index >= std::ssize(_modules)) {
        return;
    }
    const Module& current = _modules[_index];
    if (_active && current.PS) {
        current.PS->Play();
        SoundController::Play(current.Sound, &GetObject());
    }
    // After the last module nothing is scheduled, so its particles are left running.
    if (++_index < std::ssize(_modules)) {
        CallAfter(_intervals, NEXT_STEP, &ActorSpedUpTrail::PlayPS);
    }
}

void ActorSpedUpTrail::StopAll() {
    for (const Module& each : _modules) {
        if (each.PS) {
            each.PS->Stop();
        }
    }
    CancelCall(NEXT_STEP);
}

} // namespace bb
