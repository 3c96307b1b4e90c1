#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ContentLocation.h"

struct zip;

namespace bb {

// An open bundle: a zip archive of entries and media files, read in place and never unpacked.
class Bundle {
public:
    // Throws ContentError when the file is no archive or holds a name that climbs out of it.
    explicit Bundle(const std::string& path);

    // Throws ContentError when the member is missing or damaged.
    std::string Read(const std::string& member) const;

    static std::string EntryMember(EntryKind kind, std::string_view name);
    static std::string MediaMember(std::string_view assetName);

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

} // namespace bb
