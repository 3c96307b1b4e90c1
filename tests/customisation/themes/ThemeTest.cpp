/*
 * Checks that themed components take their colour when they wake, and that a pulse moves on to the
 * second one.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

using ThemeTest = ScreenTest;

TEST_F(ThemeTest, TintsAsItWakesAndPulsesToTheSecondColour) {
    LoadOnCanvas(R"([
        {name: Pulsing, Image: {}, ColorPulse: {Duration: 1},
         ThemeGraphicTweenColor: {_graphic: ., _tweenAnimation: ., _themeColor: {type: ThemeInfoColor, _color: "#ff0000"},
                                  _themeColor2: {type: ThemeInfoColor, _color: "#0000ff"}}},
        {name: Themed, SpriteRenderer: {}, ThemeSprite: {_renderer: ., _themeColor: {type: ThemeInfoColor, _color: black}}},
        {name: Unthemed, SpriteRenderer: {Tint: black}, ThemeSprite: {_renderer: .}}])");
    // A reference, so the later checks see the tint as it changes.
    const Color& pulsing = Find<Image>("Pulsing").Tint;
    // The pulse may already have moved a little, hence the tolerance.
    EXPECT_NEAR(pulsing.R, 1, 0.1);
    EXPECT_EQ(Find<SpriteRenderer>("Themed").Tint.R, 0);
    // Without a theme colour the renderer keeps its own black.
    EXPECT_EQ(Find<SpriteRenderer>("Unthemed").Tint.R, 0);
    // One full duration takes the pulse from red to blue.
    Advance(1);
    EXPECT_NEAR(pulsing.R, 0, 0.1);
    EXPECT_NEAR(pulsing.G, 0, 0.1);
    EXPECT_NEAR(pulsing.B, 1, 0.1);
}

} // namespace
} // namespace bb
