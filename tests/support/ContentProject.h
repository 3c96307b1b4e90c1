#pragma once

#include <string>
#include <vector>

#include "engine/storage/TemporaryFolder.h"

namespace bb {

// A small folder of sources of a test's own, and the bundles built from it.
class ContentProject {
public:
    void Write(const std::string& file, const std::string& text) const;
    // Answers the problems, with file names relative to the sources. Forgets every loaded asset.
    std::vector<std::string> Build() const;

    std::string Path(const std::string& relative) const { return _folder.Path() + "/" + relative; }
    std::string Bundles() const { return Path("bundles"); }

private:
    TemporaryFolder _folder;
};

} // namespace bb
