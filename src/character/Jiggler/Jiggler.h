#pragma once

#include <set>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace bb {

// Plays short wobbles on objects. Its static operations do nothing while no Jiggler exists, or while that object is
// already wobbling. A wobble sets the pose outright, so the object ends at the options' offset, not where it began.
class Jiggler final : public Component {
public:
    enum class JiggleTarget {
        Auto,
        TransformPosition,
        TransformPositionX,
        TransformPositionY,
        TransformRotation,
        TransformScale
    };

    struct Options {
        JiggleTarget Target = JiggleTarget::Auto;
        float Delay = 0;
        // The length of the wobble, in seconds.
        float DurationScale = 1;
        float AnimationScale = 1;
        // The pose at rest; z is the rotation.
        Vec3 Offset{};
    };

    static inline Ref<Jiggler> Instance;

    static void Describe(Type<Jiggler>& type);
    static bool JiggleIsAvailable() { return Instance != nullptr; }

    static void JiggleTransformPosition(Object* object, bool doX, bool doY, float durationScale);
    static void JiggleTransformPosition(Object* object, Options options);
    static void JiggleTransformRotation(Object* object, float durationScale);
    static void JiggleTransformRotation(Object* object, Options options);
    static void JiggleTransformScale(Object* object, float durationScale);
    static void JiggleTransformScale(Object* object, Options options);

private:
    void OnWake() override;
    void OnDisable() override;
    static void Begin(Object* object, Options options, JiggleTarget whenAuto);
    Routine Wobble(Ref<Object> object, Options options);
    void ApplyPose(Object& object, const Options& options, float time) const;

    // All run from 0 to 1.
    Curve _jigglePositionX;
    Curve _jigglePositionY;
    Curve _jiggleRotation;
    Curve _jiggleScaleX;
    Curve _jiggleScaleY;
    std::set<Ref<Object>> _jiggles;
};

// Offers the wobbles to designer events. The argument is the length in seconds.
class JigglerAgent final : public Component {
public:
    static void Describe(Type<JigglerAgent>& type);

    void JiggleTransformPosition(float seconds) { Jiggler::JiggleTransformPosition(Target(), true, true, seconds); }
    void JiggleTransformPositionX(float seconds) { Jiggler::JiggleTransformPosition(Target(), true, false, seconds); }
    void JiggleTransformPositionY(float seconds) { Jiggler::JiggleTransformPosition(Target(), false, true, seconds); }
    void JiggleTransformRotation(float seconds) { Jiggler::JiggleTransformRotation(Target(), seconds); }
    void JiggleTransformScale(float seconds) { Jiggler::JiggleTransformScale(Target(), seconds); }

private:
    Object* Target() const { return _target.Id() == 0 ? &GetObject() : _target.Get(); }

    // Its own object when none is given.
    Ref<Object> _target;
};

} // namespace bb
