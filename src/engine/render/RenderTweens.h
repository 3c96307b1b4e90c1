#pragma once

#include <string>

#include "engine/animation/Tweens.h"
#include "engine/render/Renderer.h"

namespace bb {

// Each tween belongs to its first argument.
Tween TweenTint(Renderer* renderer, Color to, float seconds);
Tween TweenAlpha(Renderer* renderer, float to, float seconds);
Tween TweenFloat(Material* material, const std::string& property, float to, float seconds);

} // namespace bb
