#pragma once

namespace bb {

// The standard shapes of a movement over time: "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far along a movement is at `time` (clamped to 0..1): exactly 0 at the start and 1 at the end.
// Back and Elastic leave that range in between.
float Eased(Ease ease, float time);

} // namespace bb
