/*
 * Writes sources into a temporary folder, checks them and packs the entries into bundles beside
 * them. Bundles are written even when there are problems, and the media cache stays for the
 * project's next build.
 */
#include "support/ContentProject.h"

#include <gtest/gtest.h>

#include "content/pack/BundleWriter.h"
#include "engine/scene/Assets.h"
#include "engine/storage/Files.h"

namespace bb {

void ContentProject::Write(const std::string& file, const std::string& text) const {
    ASSERT_TRUE(Files::Write(Path("sources/" + file), text));
}

std::vector<std::string> ContentProject::Build() const {
    Assets::Clear();
    CheckedContent content = CheckContent(Path("sources"), MediaCache(Path("media")));
    WriteBundles(content.Entries, Bundles());
    const std::string prefix = Path("sources/");
    for (std::string& problem : content.Problems) {
        // One problem may name two files, as a second definition cites the first, so the prefix is
        // erased until none is left.
        for (std::size_t at = problem.find(prefix); at != std::string::npos; at = problem.find(prefix)) {
            problem.erase(at, prefix.size());
        }
    }
    return content.Problems;
}

} // namespace bb
