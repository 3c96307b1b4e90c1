#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Graphic;
class Pickup;
class ScriptableWithID;
class Sprite;

// Base of the counters into which an icon flies from where something was collected.
// The icon must be a child of the counter's object, at home on its anchor.
class ElementWithHomingGO : public Component {
public:
    // Whether the icon itself flies, or copies of it do while it stays hidden.
    enum class ObjectMode { Self, Clone };

    static constexpr float DURATION = 0.5f;
    // Landings are staggered by this much for each sibling before the counter.
    static constexpr float INTERVAL = 0.3f;

    static void Describe(Type<ElementWithHomingGO>& type);

    virtual void PlayHomingAnimation(const Object& parent, Vec2 worldStart, bool arrive, Sprite* picture);
    virtual void PlayArrivingAnimation(Object& landed, bool staggered);
    // Shows the icon with a punch, if it is hidden.
    void Activate();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDisable() override { Settle(); }

    Object& Icon() const { return *_icon; }
    float Stagger(bool staggered) const { return staggered ? static_cast<float>(_siblingIndex) * INTERVAL : 0; }
    // Stops all movement and puts the icon at home.
    void Settle() const;

private:
    void FadeGraphicsIn() const;
    void FadeGraphicsOut(float seconds, float delay);

    Ref<Object> _icon;
    ObjectMode _objectMode = ObjectMode::Self;
    // When above 0, the graphics show only around an arrival, and for this long after it.
    float _hideDelay = 0;
    std::vector<Ref<Graphic>> _hideGraphics;
    int _siblingIndex = 0;
};

// The counter of one kind of item.
class ElementGameplayCollectible final : public ElementWithHomingGO {
public:
    static void Describe(Type<ElementGameplayCollectible>& type);

private:
    void OnWake() override;
    void OnPickedUp(const Pickup& pickup);

    Ref<ScriptableWithID> _info;
};

} // namespace bb
