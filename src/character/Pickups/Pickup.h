#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

class ScriptableWithID;
class SoundGroup;
class Sprite;
class SpriteRenderer;

// Base of the collectibles: bobs while on screen and, when touched, shows an effect, sounds, tells and disappears.
class Pickup : public ObstacleBase {
public:
    static void Describe(Type<Pickup>& type);

    static inline Event<Pickup&> OnPickedUp;

    // Stops the bobbing, for whatever is pulling it in.
    bool IsBeingPickedUp = false;

    bool IsTrigger() const override { return true; }
    // What it grants, or none.
    virtual ScriptableWithID* Info() const = 0;
    virtual Sprite* Icon() const = 0;
    // Of the part that bobs, in its parent.
    Vec2 InitialPosition() const { return _initialPosition; }
    void InvokeOnPickedUp() { OnPickedUp(*this); }

protected:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;
    virtual void PickupTriggered();

private:
    Ref<Object> _spawn;
    Ref<SoundGroup> _audio;
    Ref<Object> _transform;
    float _frequency = 2;
    float _amplitude = 0.3f;
    float _distance = 0.2f; // phase per unit of x, so that a row bobs as a wave
    Vec2 _initialPosition{};
    Ref<SpriteRenderer> _childRenderer;
    // The last bobbing phase.
    float _multipliedY = 0;
};

} // namespace bb
