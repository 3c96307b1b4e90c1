#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace bb {

class Image;
class Text;

// A panel that slides in, counts down and then plays the next level by itself.
class ViewWinAutoNext final : public Component {
public:
    static void Describe(Type<ViewWinAutoNext>& type);

    // Slides it away.
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // So that the countdown starts over when the player comes back.
    void OnApplicationFocus(bool focused) override { SetEnabled(focused); }
    void Show();
    Tween SlideTo(float height) const;

    float _secondsToNext = 5;
    float _startPosition = 20;
    float _endPosition = -90;
    Ref<Image> _fill;
    Ref<Text> _count;
    float _delay = 2;
    float _duration = 0.3f;

    float _timer = 0;
    bool _counting = false;
};

} // namespace bb
