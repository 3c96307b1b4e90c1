#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace bb {

// Grows a row of objects one after another, and shrinks them in the reverse order.
class SequentialScaler final : public Component {
public:
    static void Describe(Type<SequentialScaler>& type);

    void ScaleUP() { ScaleInTurn(_transforms, _scaleUP, _easeUp); }
    void ScaleDown() { ScaleInTurn({_transforms.rbegin(), _transforms.rend()}, _scaleDown, _easeDown); }
    void Kill() const;

private:
    void OnFirstFrame() override;
    void OnDestroy() override { Kill(); }
    void ScaleInTurn(const std::vector<Ref<Object>>& objects, float scale, Ease ease) const;

    bool _autoStart = false;
    std::vector<Ref<Object>> _transforms;
    Ease _easeUp = Ease::OutBack;
    Ease _easeDown = Ease::InBack;
    float _scaleUP = 1;
    float _scaleDown = 0;
    float _interval = 0.2f;
    float _duration = 0.3f;
};

// Scales an object to a size and back to 1.
class SimpleScalerRT final : public Component {
public:
    static void Describe(Type<SimpleScalerRT>& type);

    void DoScale() const;

private:
    Ref<Object> _targetTransform;
    Vec2 _targetScale{1, 1};
    float _duration = 0;
};

} // namespace bb
