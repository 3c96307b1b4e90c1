/*
 * Holds the commands of the script language. ParseStep picks a function by the line's first word;
 * that function takes its arguments from the words at once and returns a closure that does the
 * work later. Bad syntax therefore throws a UsageError while parsing, whereas anything that
 * depends on the state of the game, such as a button or a level, is looked up when the step runs
 * and throws a PlayFailure. Steps own copies of their arguments, as the words are gone by then.
 */
#include "playtest/Step.h"

#include <cstdio>
#include <map>

#include "engine/core/Calendar.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/ui/UiQueries.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"
#include "foundation/Utils/ScenesHandler.h"
#include "foundation/startup/GameflowManager.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelManager.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/analytics/LocalAnalytics.h"
#include "playtest/Condition.h"
#include "playtest/Dump.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/Words.h"

namespace bb {
namespace {

// Used by "until" without a "within" and by the waits of "level". It is counted in frames, so
// without a window it can pass much faster than real time.
constexpr double DEFAULT_PATIENCE = 30;

Vec2 TakePixel(Words& words) {
    const double x = words.TakeNumber("x");
    return {x, words.TakeNumber("y")};
}

// Raw input shows in the next frame, which the line then runs.
Step ThenAFrame(std::function<void()> act) {
    // The action is copied into the step, which outlives this call.
    return [act](Player& player) {
        act();
        player.Frame();
    };
}

Step WaitLine(Words& words) {
    // The capture is evaluated while parsing, so a bad number is reported before anything is
    // played.
    return [seconds = words.TakeSeconds()](Player& player) { player.Wait(seconds); };
}

Step UntilLine(Words& words) {
    const Condition condition = ParseCondition(words);
    // The condition must be parsed first, since both take from the same words from left to right.
    const double patience = words.TakeIf("within") ? words.TakeSeconds() : DEFAULT_PATIENCE;
    return [=](Player& player) {
        if (!player.WaitUntil([&] { return condition(player); }, patience)) {
            throw PlayFailure(fmt::format("it did not happen within {} s", patience));
        }
    };
}

Step ExpectLine(Words& words) {
    return [condition = ParseCondition(words)](Player& player) {
        if (!condition(player)) {
            throw PlayFailure("it is not so");
        }
    };
}

Step NeverLine(Words& words) {
    return [condition = ParseCondition(words)](Player& player) {
        // Forbidden conditions are checked after each frame. Without this test, one that holds
        // already would fail a later line instead of this one.
        if (condition(player)) {
            throw PlayFailure("it holds already");
        }
        // The closure is kept inside the player it refers to, so the reference does not outlive
        // it.
        player.Forbid([&player, condition] { return condition(player); });
    };
}

Step TapLine(Words& words) {
    return [name = words.TakeName("a name or a caption")](Player& player) {
        const std::vector<TapTarget> targets = UiQueries::Tappable();
        // A name wins over a caption, even when the target with that caption comes earlier in the
        // list. Among equals the first is taken.
        auto target = std::ranges::find(targets, name, &TapTarget::Name);
        if (target == targets.end()) {
            target = std::ranges::find(targets, name, &TapTarget::Caption);
        }
        if (target == targets.end()) {
            throw PlayFailure("nothing of that name can be tapped");
        }
        player.TapAt(target->Point);
    };
}

Step PressLine(Words& words) {
    // Only presses: the release is a line of its own, so that moves and waits can come between
    // them to make a drag or a long press.
    return ThenAFrame([pixel = TakePixel(words)] { Input::QueuePress(pixel); });
}

Step MoveLine(Words& words) {
    return ThenAFrame([pixel = TakePixel(words)] { Input::QueueMove(pixel); });
}

Step ReleaseLine(Words&) {
    return ThenAFrame(&Input::QueueRelease);
}

Step SwipeLine(Words& words) {
    static const std::map<std::string, Vec2> DIRECTIONS = {
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    // The choices and the keys of the map must stay the same, as at() throws for a word that is
    // missing from it.
    const Vec2 direction = DIRECTIONS.at(words.TakeOneOf({"up", "down", "left", "right"}));
    return [direction](Player& player) { player.Swipe(direction); };
}

Step KeyLine(Words& words) {
    const auto key = EnumNamed<Key>(words.Take("a key"));
    if (!key) {
        throw UsageError("the keys are " + EnumNames::Of<Key>().Listed());
    }
    return ThenAFrame([key] { Input::QueueKey(*key); });
}

Step LevelLine(Words& words) {
    return [id = words.TakeName("a level's id")](Player& player) {
        // The order matters: the first test guards the call after it, and the level manager is
        // touched only once the first screen has been chosen.
        const auto isReady = [] {
            return GameflowManager::Instance && GameflowManager::Instance->HasChosenFirstScreen() &&
                   !LevelManager::Instance->IsBusy();
        };
        if (!player.WaitUntil(isReady, DEFAULT_PATIENCE)) {
            throw PlayFailure("the game did not get ready for a level");
        }
        // Looked up only after the wait, because the level manager may not exist before it.
        const std::vector<LevelInfo*> levels = LevelManager::Instance->ChapterInfos->GetAllLevelInfos();
        const auto level = std::ranges::find(levels, id, &LevelInfo::ID);
        if (level == levels.end()) {
            throw PlayFailure("there is no such level");
        }
        // As a pin on the map does, so that an open map does not stay drawn under the level.
        ScenesHandler::UnloadMapScene();
        LevelManager::Instance->PlayLevel(*level);
        // Lets the level finish loading before the next line runs. Running out of time here does
        // not fail the line.
        player.WaitUntil(isReady, DEFAULT_PATIENCE);
    };
}

ScriptableWithID& FindPossession(const std::string& id) {
    // A missing manager and an unknown id both end as null, and so in the same failure.
    ScriptableWithID* item = PossessionManager::Instance ? PossessionManager::Instance->GetInfo(id) : nullptr;
    if (!item) {
        throw PlayFailure("there is no possession " + id);
    }
    return *item;
}

Step OnceSavesHaveLoaded(std::function<void()> change) {
    // Changes at once if the saves are there, else leaves the change to the event. The line does
    // not wait for it, so in that case the lines after it may run before the change is made.
    return
        [change](Player& player) { SaveManager::HasLoaded() ? change() : SaveManager::OnLoaded.Add(&player, change); };
}

Step OwnLine(Words& words) {
    return OnceSavesHaveLoaded([id = words.TakeName("a possession's id")] {
        ScriptableWithID* item = &FindPossession(id);
        // Makes the line repeatable: a second "own" of the same id adds nothing, while "give" adds
        // its amount each time.
        if (PossessionManager::Held(item) == 0) {
            PossessionManager::Instance->AddPossession(item);
        }
    });
}

Step GiveLine(Words& words) {
    // Takes a single word, because an amount follows. TakeName would swallow the amount too, so an
    // id with blanks needs quotes here.
    const std::string id = words.Take("a possession's id");
    // The fraction is cut off: 2.9 gives 2.
    const int amount = static_cast<int>(words.TakeNumber("an amount"));
    return OnceSavesHaveLoaded([=] { PossessionManager::Instance->AddPossession(&FindPossession(id), amount); });
}

// The flag is a template parameter because the table of commands holds plain function pointers,
// which cannot carry a captured value.
template <bool PAUSED>
Step PauseLine(Words&) {
    return [](Player& player) {
        // Pausing takes the focus away and then pauses; resuming gives it back and then resumes.
        player.Engine().Focus(!PAUSED);
        player.Engine().Pause(PAUSED);
    };
}

Step NetworkLine(Words& words) {
    const bool on = words.TakeOneOf({"on", "off"}) == "on";
    const auto reachability = on ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
    return [reachability](Player&) { Device::OverrideReachability(reachability); };
}

Step LinkLine(Words& words) {
    return [url = words.Take("a link")](Player&) {
        // The cast is to a reference, so it throws std::bad_cast if another analytics service is
        // in place.
        dynamic_cast<LocalAnalytics&>(AnalyticsService::Get()).DeliverLink(url);
    };
}

Step AdsLine(Words& words) {
    // The mode is used below without a test, so each word in this list must name a value of the
    // enum.
    const auto mode = EnumNamed<LocalAdMediation::Mode>(words.TakeOneOf({"ready", "none", "fail", "late-reward"}));
    return ThenAFrame([mode] { dynamic_cast<LocalAdMediation&>(AdMediation::Get()).SetMode(*mode); });
}

Step ClockLine(Words& words) {
    // A leading plus is read as part of the number, so "+3600" skips 3600 seconds.
    return [seconds = words.TakeNumber("+SECONDS")](Player&) { Calendar::Skip(seconds); };
}

Step MonkeyLine(Words& words) {
    // These are seconds of real time, unlike those of "wait", which become a number of frames.
    return [seconds = words.TakeSeconds()](Player& player) { PlayMonkey(player, seconds); };
}

Step ScreenshotLine(Words& words) {
    return [path = words.TakeName("a file")](Player&) {
        if (!Rendering::SaveScreenshot(path)) {
            throw PlayFailure("the picture could not be saved");
        }
    };
}

Step DumpLine(Words&) {
    return [](Player&) {
        std::puts(Json::ToText(DumpAll()).c_str());
        // Output to a pipe is buffered, so without the flush a program that types lines and reads
        // the answers could wait for this one in vain.
        std::fflush(stdout);
    };
}

Step ForgetLogLine(Words&) {
    return [](Player& player) { player.ForgetLog(); };
}

} // namespace

Step ParseStep(Words& words) {
    // A new command needs a function of this shape and an entry here. It need not check for words
    // left over, as ReadLine does that after ParseStep returns.
    static const std::map<std::string, Step (*)(Words&)> LINES = {
        {"wait", WaitLine},
        {"until", UntilLine},
        {"expect", ExpectLine},
        {"never", NeverLine},
        {"tap", TapLine},
        {"press", PressLine},
        {"move", MoveLine},
        {"release", ReleaseLine},
        {"swipe", SwipeLine},
        {"key", KeyLine},
        {"level", LevelLine},
        {"own", OwnLine},
        {"give", GiveLine},
        {"pause-app", PauseLine<true>},
        {"resume-app", PauseLine<false>},
        {"network", NetworkLine},
        {"link", LinkLine},
        {"ads", AdsLine},
        {"clock", ClockLine},
        {"monkey", MonkeyLine},
        {"screenshot", ScreenshotLine},
        {"dump", DumpLine},
        {"forget-log", ForgetLogLine},
    };
    const std::string verb = words.Take("a command");
    const auto line = LINES.find(verb);
    if (line == LINES.end()) {
        throw UsageError("there is no command \"" + verb + "\"");
    }
    return line->second(words);
}

} // namespace bb
