#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace bb {

// Emits, moves and draws small short-lived pictures. Disabling it hides and halts them; Simulate still works then.
// A field that is a pair is a range from which each particle draws; one number stands for both ends.
// Beneath a canvas, lengths are in the canvas's units.
class ParticleSystem final : public Renderer {
public:
    // What happens to its object once it has stopped and the last particle is gone.
    enum class StopAction { None, Deactivate, Destroy };

    static void Describe(Type<ParticleSystem>& type);

    // Play, Stop and Clear reach the systems beneath its object too.
    // Resumes a paused system, starts over one that is not emitting, and leaves an emitting one alone.
    void Play();
    // Ends the emission; the particles live on.
    void Stop();
    void Clear();
    void Pause() { _paused = true; }
    // Advances this system alone and leaves it paused.
    void Simulate(float seconds, bool restart = false);

    bool IsEmitting() const { return _emitting; }
    bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    bool DestroysItself() const { return _whenDone == StopAction::Destroy; }
    // Whether the settings alone tell where its particles can be, which they do not once those are left behind.
    bool IsProcedural() const { return !_world; }
    // The box around the particles; for a procedural system, around all places that they can reach.
    Rect Bounds() const override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
        float Age;
        float Life;
        Color Tint;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(DrawList& list) override;
    bool IsLit() const override { return !_additive && Renderer::IsLit(); }

    void Restart();
    void Step(float seconds);
    void Emit(float seconds);
    void Spawn(float age);
    void Advance(Particle& particle, float seconds) const;
    void Finish();
    Rect Reach() const;
    float Roll(Vec2 range) { return _random.Range(range.x, range.y); }

    Ref<Sprite> _sprite;
    bool _additive = false;
    bool _playOnEnable = true;
    bool _loop = true;
    // Starts as if it had been running for a particle's lifetime.
    bool _prewarm = false;
    bool _unscaled = false;
    // Particles stay where they were emitted when the object moves on.
    bool _world = true;
    StopAction _whenDone = StopAction::None;
    float _duration = 1;
    // Particles a second, and particles at the start of each round of Duration.
    float _rate = 0;
    int _burst = 0;
    int _maxParticles = 300;
    // The box around the object in which particles appear.
    Vec2 _area{};
    // Degrees: the middle and the full width of the fan that they fly out in.
    float _direction = 90;
    float _spread = 360;
    Vec2 _life{1, 1};
    Vec2 _speed{1, 1};
    // The width of a particle.
    Vec2 _size{0.5f, 0.5f};
    Vec2 _angle{};
    Vec2 _spin{};
    // Turns each particle's x axis along its flight.
    bool _aligned = false;
    // Downwards, in units a second squared.
    float _gravity = 0;
    float _drag = 0;
    // Each particle takes one of these.
    std::vector<Color> _colors;
    // The shares of a particle's life in which it appears and disappears.
    float _fadeIn = 0;
    float _fadeOut = 0.4f;
    Curve _sizeOverLife;
    Gradient _colorOverLife;

    std::vector<Particle> _particles;
    RandomStream _random;
    bool _emitting = false;
    bool _paused = false;
    bool _burstDue = false;
    bool _finishDue = false;
    float _time = 0;
    // The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

} // namespace bb
