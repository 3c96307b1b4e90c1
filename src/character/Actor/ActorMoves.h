#pragma once

namespace bb {

class ActorController;
class ActorControllerProperties;

// A character's timed moves: slide, glide, slam and attack. They share one timed action, so one runs at a time.
class ActorMoves {
public:
    explicit ActorMoves(ActorController& actor) : _actor(actor) {}

    // Subscribes to the timed action and the controller, once both are set up.
    void Connect();

    void SetSlidingMode(bool sliding);
    void SetGlidingMode(bool gliding);
    void SetSlammingMode(bool slamming);
    void SetAttackingMode(bool attacking);

private:
    void Begin(const char* name, float duration, void (ActorMoves::*setMode)(bool));
    void Stop() const;
    void StartGlide();
    void EndGlide();
    void ApplyGlideGravity() const;

    void Tick(float elapsed);
    void TickSlide(float elapsed) const;
    void TickGlide(float elapsed);
    void TickAttack() const;
    void TickSlam(float elapsed) const;

    ActorControllerProperties& Properties() const;

    ActorController& _actor;
    bool _glideAwaitsFall = false;
};

} // namespace bb
