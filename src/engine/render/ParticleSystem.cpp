/*
 * Simulates particles on the CPU and draws each as a tinted sprite. OnUpdate or Simulate calls
 * Step, which ages the living particles, emits new ones, removes the expired and finally runs the
 * stop action. Restart sets the flags and clocks that Emit and Finish consume. With _world set,
 * particles are stored in world coordinates from birth; otherwise they stay in the object's space
 * and Draw applies its transform.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawing.h"

namespace bb {
namespace {

constexpr float PREWARM_STEP = 0.25f;

// Ranges may be negative or reversed, so the magnitude counts: -5 to 2 gives 5.
float Largest(Vec2 range) {
    return std::max(std::abs(range.x), std::abs(range.y));
}

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>()
        .Field("Sprite", &Self::_sprite)
        .Field("Additive", &Self::_additive)
        .Field("PlayOnEnable", &Self::_playOnEnable)
        .Field("Loop", &Self::_loop)
        .Field("Prewarm", &Self::_prewarm)
        .Field("Unscaled", &Self::_unscaled)
        .Field("World", &Self::_world)
        .Field("WhenDone", &Self::_whenDone)
        .Field("Duration", &Self::_duration)
        .Field("Rate", &Self::_rate)
        .Field("Burst", &Self::_burst)
        .Field("MaxParticles", &Self::_maxParticles)
        .Field("Area", &Self::_area)
        .Field("Direction", &Self::_direction)
        .Field("Spread", &Self::_spread)
        .Field("Life", &Self::_life)
        .Field("Speed", &Self::_speed)
        .Field("Size", &Self::_size)
        .Field("Angle", &Self::_angle)
        .Field("Spin", &Self::_spin)
        .Field("Aligned", &Self::_aligned)
        .Field("Gravity", &Self::_gravity)
        .Field("Drag", &Self::_drag)
        .Field("Colors", &Self::_colors)
        .Field("FadeIn", &Self::_fadeIn)
        .Field("FadeOut", &Self::_fadeOut)
        .Field("SizeOverLife", &Self::_sizeOverLife)
        .Field("ColorOverLife", &Self::_colorOverLife)
        .Action("Play", &Self::Play)
        .Action("Stop", &Self::Stop)
        .Action("Clear", &Self::Clear);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) {
        // Must be read before the pause is lifted. A stopped system whose particles were frozen
        // lets them live on instead of emitting afresh.
        const bool resumes = system->_paused && !system->_particles.empty();
        system->_paused = false;
        if (!system->_emitting && !resumes) {
            system->Restart();
        }
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) {
        system->_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        _particles.clear();
        Restart();
    }
    // Keeps OnUpdate from advancing it further; Play lifts this.
    _paused = true;
    Step(seconds);
}

Rect ParticleSystem::Bounds() const {
    if (IsProcedural()) {
        return GetObject().LocalToWorld().Bounds(Reach());
    }
    Rect bounds = GetObject().LocalToWorld().Bounds(Rect::Around({}, _area));
    for (const Particle& particle : _particles) {
        // Twice the width leaves room for rotation: a square turned by 45 degrees spans 1.41 times
        // its side.
        bounds = bounds.Including(Rect::Around(particle.Position, Vec2(2 * particle.Size)));
    }
    return bounds;
}

void ParticleSystem::OnWake() {
    static std::uint64_t systemsWoken = 0;
    // Seeding by the order of waking gives systems with equal settings different seeds.
    _random = RandomStream(++systemsWoken);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable && !_emitting && _particles.empty()) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // If only the component was disabled, the particles and the emission are kept and go on when
    // it is enabled again.
    if (!GetObject().IsActive()) {
        _particles.clear();
        _emitting = false;
        _finishDue = false;
    }
}

void ParticleSystem::OnUpdate() {
    if (!_paused) {
        Step(_unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
}

void ParticleSystem::Draw(DrawList& list) {
    const Sprite* sprite = SharedMaterial && SharedMaterial->Picture ? SharedMaterial->Picture : _sprite;
    if (!sprite || sprite->Size().x <= 0) {
        return;
    }
    if (!_world) {
        UseLocalSpace(list);
    }
    list.State.Additive = list.State.Additive || _additive;
    // Each particle starts from this saved transform, or it would inherit the placement of the one
    // before.
    const Affine space = list.State.Transform;
    const Rect area = sprite->LocalBounds();
    for (const Particle& particle : _particles) {
        const float lived = particle.Age / particle.Life;
        const float size = particle.Size * (_sizeOverLife.Keys().empty() ? 1 : _sizeOverLife.Evaluate(lived));
        const float angle = particle.Angle + (_aligned ? AngleOf(particle.Velocity) : 0);
        Color color = particle.Tint * _colorOverLife.Evaluate(lived);
        // With _fadeOut at 0.4, a particle at 0.8 of its life has (1 - 0.8) / 0.4, or half its
        // alpha.
        color.A *= (_fadeIn > 0 ? Clamp01(lived / _fadeIn) : 1) * (_fadeOut > 0 ? Clamp01((1 - lived) / _fadeOut) : 1);
        // Scaling by the width alone keeps the picture's proportions.
        list.State.Transform = space * Affine::From(particle.Position, angle, Vec2(size / area.Width()));
        DrawSprite(list, *sprite, area, color);
    }
}

// Living particles are left in place; Simulate clears them itself when it wants an empty start.
void ParticleSystem::Restart() {
    _emitting = true;
    _burstDue = true;
    _finishDue = true;
    _time = 0;
    _owed = 0;
    // Runs enough steps to cover the longest life: a life of 1 takes four steps of 0.25. Without a
    // loop there is no steady state to start from.
    const int steps = _prewarm && _loop ? CeilToInt(Largest(_life) / PREWARM_STEP) : 0;
    for (int step = 0; step < steps; ++step) {
        Step(PREWARM_STEP);
    }
}

void ParticleSystem::Step(float seconds) {
    if (seconds <= 0) {
        return;
    }
    for (Particle& particle : _particles) {
        Advance(particle, seconds);
    }
    // Emission follows the advance because Spawn ages its own particles; the other order would
    // move them twice.
    if (_emitting) {
        Emit(seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // Comes last, as Finish may destroy or deactivate the object.
    if (_finishDue && !_emitting && _particles.empty()) {
        Finish();
    }
}

void ParticleSystem::Emit(float seconds) {
    if (std::exchange(_burstDue, false)) {
        for (int i = 0; i < _burst; ++i) {
            Spawn(0);
        }
    }
    // A system that does not loop earns particles only up to the end of its duration, even if the
    // step runs past it.
    _owed += _rate * (_loop ? seconds : Clamp(_duration - _time, 0.0f, seconds));
    // Caps the spawning loop after a long frame.
    _owed = std::min(_owed, static_cast<float>(_maxParticles));
    while (_owed >= 1) {
        _owed -= 1;
        // Spreads births over the step. At a rate of 10, a step of 0.25 earns 2.5: the two
        // particles start aged 0.15 and 0.05, and 0.5 is carried over. A rate of 0 never gets
        // here, so nothing is divided by it.
        Spawn(_owed / _rate);
    }
    _time += seconds;
    if (_time >= _duration) {
        // Keeps the overshoot, so that rounds do not slip: 1.1 with a duration of 1 becomes 0.1.
        // The next burst goes off in the following Emit.
        _time = Repeat(_time, _duration);
        _emitting = _loop;
        _burstDue = _loop;
    }
}

void ParticleSystem::Spawn(float age) {
    if (ParticleCount() >= _maxParticles) {
        return;
    }
    constexpr Vec2 EITHER_WAY{-0.5f, 0.5f};
    // Braces evaluate their initialisers in order, so moving a roll changes what a given seed
    // produces. A direction of 90 with a spread of 60 gives angles from 60 to 120.
    Particle particle{.Position = Vec2{Roll(EITHER_WAY), Roll(EITHER_WAY)} * _area,
                      .Velocity = Rotated({1, 0}, _direction + Roll(EITHER_WAY) * _spread),
                      .Size = Roll(_size),
                      .Angle = Roll(_angle),
                      .Spin = Roll(_spin),
                      .Age = 0,
                      .Life = Roll(_life),
                      .Tint = _colors.empty() ? Color{} : _colors[_random.Range(0, static_cast<int>(_colors.size()))]};
    particle.Velocity *= Roll(_speed);
    // Fixes the particle in the world at birth, so later movement of the object does not carry it
    // along. The size takes the scale of the object's x axis.
    if (_world) {
        const Affine place = GetObject().LocalToWorld();
        particle.Position = place.Point(particle.Position);
        particle.Velocity = place.Direction(particle.Velocity);
        particle.Size *= glm::length(place.X);
    }
    Advance(particle, age);
    _particles.push_back(particle);
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    particle.Age += seconds;
    particle.Velocity.y -= _gravity * seconds;
    // Dividing slows the particle without ever reversing it, however long the step: a drag of 2
    // over 0.5 seconds halves the velocity.
    particle.Velocity /= 1 + std::max(_drag, 0.0f) * seconds;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
}

void ParticleSystem::Finish() {
    // Makes the stop action run once for each Restart.
    _finishDue = false;
    if (_whenDone == StopAction::Destroy) {
        GetObject().Destroy();
    } else if (_whenDone == StopAction::Deactivate) {
        GetObject().SetActive(false);
    }
}

// Pads the emission area by the longest flight and the largest size, then joins it with the same
// box after the fall. Speed 3, life 2 and size 0.5 pad by 6.5; gravity 10 over that life lowers
// the second box by 20.
Rect ParticleSystem::Reach() const {
    const float life = Largest(_life);
    const Rect flown = Rect::Around({}, _area).Grown(Vec2(Largest(_speed) * life + Largest(_size)));
    const Vec2 fall{0, -_gravity * life * life / 2};
    return flown.Including(Rect{flown.Min + fall, flown.Max + fall});
}

} // namespace bb
