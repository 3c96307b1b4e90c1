/*
 * Turns the words of a playtest script into a predicate that can be evaluated again and again.
 * ParseCondition takes the kind and its arguments from the words once, and the returned function
 * captures them and looks at the live game, log or file on each call. Misspelt kinds and states
 * thus fail while parsing, not during play.
 */
#include "playtest/Condition.h"

#include "character/Actor/ActorController.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiQueries.h"
#include "playtest/Player.h"
#include "playtest/Words.h"

namespace bb {
namespace {

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

Condition ParseState(Words& words) {
    const std::string name = words.Take("a state");
    const auto state = EnumNamed<ActorState>(name);
    if (!state) {
        throw UsageError("the states are " + EnumNames::Of<ActorState>().Listed());
    }
    // Without an actor this is false, so "not state ..." holds while none exists.
    return [state](const Player&) { return ActorController::Instance && ActorController::Instance->State() == state; };
}

Condition ParseNamed(const std::string& kind, const std::string& name) {
    if (kind == "view") {
        return [name](const Player&) { return Lists(UiQueries::VisibleViews(), name); };
    }
    if (kind == "popup") {
        return [name](const Player&) { return Lists(UiQueries::VisiblePopups(), name); };
    }
    if (kind == "log") {
        return [name](const Player& player) { return player.HasLogged(name); };
    }
    if (kind == "seen") {
        return [name](const Player&) { return UiQueries::Seen(name); };
    }
    if (kind == "text") {
        return [name](const Player&) {
            // A part of a visible text is enough here, while views and popups need the full name.
            return std::ranges::any_of(UiQueries::VisibleTexts(), [&](const auto& text) { return Holds(text, name); });
        };
    }
    // The kind left over is "tappable", which matches a target's name or its caption.
    return [name](const Player&) {
        return std::ranges::any_of(UiQueries::Tappable(), [&](const TapTarget& target) {
            return target.Name == name || target.Caption == name;
        });
    };
}

} // namespace

Condition ParseCondition(Words& words) {
    if (words.TakeIf("not")) {
        // The call is recursive, so "not" covers the whole condition after it and may be repeated.
        return std::not_fn(ParseCondition(words));
    }
    // A kind added here needs its own branch; otherwise it reaches the end of ParseNamed and is
    // treated as "tappable".
    const std::string kind = words.TakeOneOf({"view", "popup", "seen", "text", "tappable", "anything-tappable", "log",
                                              "state", "x", "file", "time-scale", "overflow"});
    if (kind == "state") {
        return ParseState(words);
    }
    if (kind == "x") {
        return [x = words.TakeNumber("a position")](const Player&) {
            // Reaching or passing the position counts, so an actor that moves beyond it between
            // two checks is still noticed.
            return ActorController::Instance && ActorController::Instance->Position().x >= x;
        };
    }
    if (kind == "file") {
        return [name = words.Take("a file of the data folder"), text = words.Take("a text")](const Player&) {
            // The file is read afresh on each call, so a script can wait for it to be written. One
            // that cannot be read counts as empty.
            return Holds(Files::Read(DataFolder::Path(name)).value_or(""), text);
        };
    }
    if (kind == "time-scale") {
        // The comparison is exact, so the number is narrowed to float first: 0.1 as a double does
        // not equal 0.1 as a float.
        return
            [scale = static_cast<float>(words.TakeNumber("a scale"))](const Player&) { return Time::Scale() == scale; };
    }
    if (kind == "anything-tappable") {
        return [](const Player&) { return !UiQueries::Tappable().empty(); };
    }
    if (kind == "overflow") {
        return [](const Player&) { return !UiQueries::OverflowingTexts().empty(); };
    }
    return ParseNamed(kind, words.TakeName("a name or a text"));
}

} // namespace bb
