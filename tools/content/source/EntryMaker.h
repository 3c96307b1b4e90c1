#pragma once

#include <set>

#include "content/source/MediaCache.h"
#include "content/source/SourceLibrary.h"

namespace bb {

// One entry in the form that the engine builds from.
struct MadeEntry {
    Data Tree;
    // The converted picture or sound, if it has one and that was asked for.
    std::string MediaPath;
    std::set<std::string> UsedTemplates;
};

// Makes entries out of definitions of every sort: YAML, pictures, sounds, the palette and the translation tables.
class EntryMaker {
public:
    enum class Pictures { Describe, Convert };

    EntryMaker(SourceLibrary& library, MediaCache cache) : _library(library), _cache(std::move(cache)) {}

    // Throws SourceError.
    MadeEntry Make(const EntryId& id, const Definition& definition, Pictures pictures) const;

private:
    MadeEntry MakePicture(const std::string& file, Pictures pictures) const;
    MadeEntry MakeSound(const std::string& file) const;
    Data MakePalette() const;
    Data MakeTable(std::string_view languageCode) const;

    SourceLibrary& _library;
    MediaCache _cache;
};

} // namespace bb
