#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

namespace bb {

inline constexpr Pixel BLACK_PIXEL{0, 0, 0, 255};
inline constexpr Pixel WHITE_PIXEL{255, 255, 255, 255};
inline constexpr Pixel RED_PIXEL{255, 0, 0, 255};
inline constexpr Pixel GREEN_PIXEL{0, 255, 0, 255};
inline constexpr Pixel BLUE_PIXEL{0, 0, 255, 255};

// Adds a sprite asset that content can name, one pixel to the art unit unless told otherwise.
Sprite& AddSprite(const std::string& name, Bitmap pixels, Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {},
                  TextureWrap wrap = TextureWrap::Clamp);
// Red, green, blue and white quarters, in reading order.
Bitmap Quarters(int side);
// Red, green and blue squares of 100 pixels side by side, copied onto one texture of 300 x 100 (or larger, with the
// squares at its bottom left), so that the device makes it a copy at a time.
std::unique_ptr<Sprite> CopiedSquares(std::pair<int, int> size = {300, 100});
// Whether the picture shows those squares, one world unit each, from -1.5 to 1.5.
testing::AssertionResult ShowsCopiedSquares(const Bitmap& picture);

// What the main camera shows. Throws when there is no graphics device.
Bitmap TakePicture();
// Whether the picture has about that colour at a point of the world.
testing::AssertionResult Shows(const Bitmap& picture, Vec2 worldPoint, Pixel expected);
// The share of pixels in which some channel differs by more than `tolerance`.
float DifferingShare(const Bitmap& a, const Bitmap& b, int tolerance);

} // namespace bb
