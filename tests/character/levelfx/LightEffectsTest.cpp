/*
 * Loads small scenes with lights and checks the light's colour or size at chosen times. For the
 * day tests, LoadDay builds a ten-second day running from black to red, so the red part reads
 * directly as the fraction of the day gone by.
 */
#include <set>

#include "character/levelfx/DayNightAgent.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class LightEffectsTest : public EngineTest {
protected:
    void LoadDay() {
        Load(R"(
- name: Day
  Light2D: {Kind: Global}
  DayNightCycle: {_dayLight: Day, _dayLength: 10, _duration: 0.5, _dayColors: [[0, "#000000"], [1, "#ff0000"]]}
- {DayNightAgent: {_caveColor: "#0000ff"}}
)");
        Frame();
    }

    static constexpr Color CAVE{0, 0, 1};
};

TEST_F(LightEffectsTest, TheDayStartsAtDawnAndGoesOnWhileInACave) {
    LoadDay();
    EXPECT_EQ(Light2D::GlobalLight(), Color::Black());
    Advance(2);
    EXPECT_NEAR(Light2D::GlobalLight().R, 0.2, 0.01);

    Find<DayNightAgent>().EnterCave();
    Advance(0.4);
    // The change to the cave colour takes 0.5 seconds, so after 0.4 the blue is still on its way.
    EXPECT_GT(Light2D::GlobalLight().B, 0.3);
    EXPECT_LT(Light2D::GlobalLight().B, 0.9);
    Advance(2.6);
    EXPECT_EQ(Light2D::GlobalLight(), CAVE);

    Find<DayNightAgent>().ExitCave();
    Advance(1);
    // The day went on during the cave: 2 + 0.4 + 2.6 + 1 = 6 of 10 seconds. Five more make 11,
    // which wraps round to 0.1.
    EXPECT_NEAR(Light2D::GlobalLight().R, 0.6, 0.01);
    Advance(5);
    EXPECT_NEAR(Light2D::GlobalLight().R, 0.1, 0.01);
}

TEST_F(LightEffectsTest, AFixedTimeOfDayComesBackAfterACave) {
    LoadDay();
    Find<DayNightCycle>().SetStaticTimeOfDay(5);
    const Color noon = Light2D::GlobalLight();
    Find<DayNightAgent>().EnterCave();
    // Leaves before the fade into the cave is over; the single "Ended." shows that the interrupted
    // fade does not report an end.
    Advance(0.2);
    Find<DayNightAgent>().ExitCaveFixedColor();
    Advance(3);
    EXPECT_NEAR(noon.R, 0.5, 0.01);
    EXPECT_EQ(Light2D::GlobalLight(), noon);
    EXPECT_EQ(Logged("Ended."), 1);
}

TEST_F(LightEffectsTest, ALampFlickersBetweenItsColoursAndSwells) {
    Load(R"(
- name: Lamp
  Light2D: {Size: 2}
  NewLight2DPulsing: {_light: Lamp, _color0: "#ff0000", _color1: "#ffff00", _amplitude: 1, _frequency: 3, _lightSizeCurve: [[0, 1]]}
)");
    const auto& lamp = Find<Light2D>();
    std::set<float> greens;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Both colours have full red, so the flicker can show in green alone.
        ASSERT_EQ(lamp.Tint.R, 1);
        greens.insert(lamp.Tint.G);
    }
    EXPECT_GT(*greens.rbegin() - *greens.begin(), 0.2);
    EXPECT_NEAR(lamp.Size, 2.635, 0.01);
}

} // namespace
} // namespace bb
