#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Data.h"

namespace bb {

// While one of these lives, faults in content are collected in it instead of being logged, and every component and
// asset that is built is asked to check itself.
class ContentCheck {
public:
    // "file:line: reason" goes to the living check, or to the log.
    static void Report(const SourcePlace& place, const std::string& reason);
    static ContentCheck* Current();

    ContentCheck();
    ContentCheck(const ContentCheck&) = delete;
    ~ContentCheck();

    // Reports a fault of the component or asset that is being checked.
    void Problem(const std::string& reason) { Report(Place, reason); }

    // Each fault once, in the order found.
    std::vector<std::string> Problems;
    // Translation keys are checked only when this is set.
    std::function<bool(const std::string&)> HasTextKey;
    // So are references to scenes.
    std::function<bool(const std::string&)> HasScene;
    // The name of the asset being built, and the assets that each has asked for.
    std::string Building;
    std::map<std::string, std::set<std::string>> Needs;
    // Where the component or asset that is being checked was written.
    SourcePlace Place;

private:
    ContentCheck* _outer;
};

} // namespace bb
