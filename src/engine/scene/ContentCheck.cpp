/*
 * Sends faults in content to the innermost living check, or to the log when there is none.
 */
#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace bb {
namespace {

ContentCheck* current = nullptr;

} // namespace

void ContentCheck::Report(const SourcePlace& place, const std::string& reason) {
    const std::string line = place.ToString() + ": " + reason;
    if (!current) {
        Log::Write(LogLevel::Error, line);
    } else if (std::ranges::find(current->Problems, line) == current->Problems.end()) {
        current->Problems.push_back(line);
    }
}

ContentCheck* ContentCheck::Current() {
    return current;
}

// Checks nest: each remembers the one it displaces and puts it back when destroyed, so they must
// end in reverse order.
ContentCheck::ContentCheck() : _outer(std::exchange(current, this)) {}

ContentCheck::~ContentCheck() {
    current = _outer;
}

} // namespace bb
