#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"

namespace bb {

class Graphic;

// How the win screen throws a picture into a container: it spins along an arc, and shrinks away as it lands.
struct Toss {
    // Answers the last of its tweens, which completes at the landing. `onLeave` is called as it sets off.
    Tween Throw(Graphic& picture, const Object& target, float delay, std::function<void()> onLeave) const;
    // Ends all of a picture's tweens.
    static void Stop(Graphic& picture);

    float Duration = 0.6f;
    Ease Horizontal = Ease::Linear;
    Curve Vertical = Curve::Linear();
};

} // namespace bb
