/*
 * Sends random input to the game, one move per turn, until the real time is up. After each move
 * the screen's dump is compared as text with the one before. The pauses are counted in frames,
 * while the deadline and the stuck timer read the real clock, so the number of moves depends on
 * how fast the frames run.
 */
#include "playtest/Monkey.h"

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiQueries.h"
#include "playtest/Dump.h"
#include "playtest/Player.h"

namespace bb {
namespace {

constexpr double STUCK_SECONDS = 60;
constexpr float LONGEST_PAUSE = 0.8f;

void MakeAMove(Player& player) {
    constexpr Vec2 DIRECTIONS[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    RandomStream& dice = player.Dice;
    const std::vector<TapTarget> targets = UiQueries::Tappable();
    const Vec2 anywhere = Screen::Size() * Vec2{dice.Value(), dice.Value()};
    const float roll = dice.Value();
    // A screen with little to tap is a level, where the pause button must not get most of the moves.
    const float tapChance = targets.size() > 2 ? 0.6f : 0.08f;
    // One roll picks the move by rising bounds. With three targets a roll of 0.5 taps one of them;
    // with two it is past 0.08 and taps anywhere. With none, all rolls below 0.75 tap anywhere.
    if (!targets.empty() && roll < tapChance) {
        player.TapAt(targets[dice.Range(0, static_cast<int>(targets.size()))].Point);
    } else if (roll < 0.75f) {
        player.TapAt(anywhere);
    } else if (roll < 0.9f) {
        player.Swipe(DIRECTIONS[dice.Range(0, 4)]);
    } else if (roll < 0.98f) {
        Input::QueuePress(anywhere);
        player.Wait(dice.Value());
        Input::QueueRelease();
    } else if (roll < 0.995f) {
        Input::QueueKey(Key::Escape);
    } else {
        player.Engine().Pause(true);
        player.Engine().Pause(false);
    }
    player.Frame();
    player.Wait(dice.Range(0.0f, LONGEST_PAUSE));
}

} // namespace

void PlayMonkey(Player& player, double seconds) {
    std::string screen;
    double lastChange = Time::RealNow();
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        MakeAMove(player);
        const std::string now = Json::ToText(DumpScreen());
        // The exchange stores the new text and hands back the old one, so each change is compared,
        // remembered and restarts the timer.
        if (std::exchange(screen, now) != now) {
            lastChange = Time::RealNow();
        } else if (Time::RealNow() - lastChange > STUCK_SECONDS) {
            throw PlayFailure("nothing has changed for a minute");
        }
    }
}

} // namespace bb
