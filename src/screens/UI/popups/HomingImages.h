#pragma once

#include <map>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace bb {

class HomingImages;
class ScriptableWithID;
class SoundGroup;
class Text;

// One picture on its way to the counter.
class HomingImage final : public Component {
public:
    static void Describe(Type<HomingImage>& type);

    void Init(HomingImages& images, const Object& target, float duration, const Curve& xCurve, const Curve& yCurve);
    void Arrive();

private:
    void OnDisable() override { GetObject().Destroy(); }

    Ref<SoundGroup> _soundDeparture;
    Ref<SoundGroup> _soundArrival;
    Ref<HomingImages> _images;
};

// Keeps the shop's counter: what an ad button grants flies to it in a burst while it counts up, and any other change
// shows at once.
class HomingImages final : public Component {
public:
    static void Describe(Type<HomingImages>& type);
    // From 0 to 1, with the slopes of the first two keys blended.
    static Curve GetCurve(const Curve& one, const Curve& other, float factor);

    void Animate(int amount) { Start(Burst(amount)); }
    void ImageArrived(HomingImage& image) const;

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    Routine TakeOverCounter();
    Routine Burst(int amount);
    void Launch(Vec2 from, float flightTime);
    void ShowCount(int count) const;

    Ref<HomingImage> _template;
    Ref<Object> _target;
    Ref<Text> _text;
    // Seconds of flight for every ten units of this object's coordinates.
    float _duration = 0.1f;
    float _intervals = 0.03f;
    Curve _xCurve1 = Curve::Linear();
    Curve _xCurve2 = Curve::Linear();
    Curve _yCurve1 = Curve::Linear();
    Curve _yCurve2 = Curve::Linear();
    Ref<ScriptableWithID> _currencyInfo;
    int _maxVisualAmount = 50;
    float _scatterRadius = 10;
    Ref<Object> _buttonsParent;
    Ref<SoundGroup> _soundFinish;
    // Where the burst of each amount starts.
    std::map<int, Ref<Object>> _positions;
};

} // namespace bb
