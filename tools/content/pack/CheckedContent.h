#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/source/EntryMaker.h"

namespace bb {

// One entry, ready to be packed.
struct CheckedEntry {
    ContentLocation Location;
    std::string Bytes;
    std::string MediaPath;
};

// The outcome of making every entry and building it, dormant, with the registered types.
struct CheckedContent {
    std::vector<CheckedEntry> Entries;
    // Each as "file:line: reason".
    std::vector<std::string> Problems;
};

// Needs the types registered, and no asset loaded: it clears them when it is done.
CheckedContent CheckContent(const std::string& sourceFolder, const MediaCache& cache);

} // namespace bb
