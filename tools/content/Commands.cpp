/*
 * Carries out the build, check and unused commands of the content tool. All three read the sources
 * through CheckAndReport, which prints the problems and leaves them in the result, and these
 * decide the exit code. A build first compares a stamp with a fingerprint of its inputs and
 * outputs, and does nothing when they agree.
 */
#include "content/Commands.h"

#include <filesystem>

#include <fmt/core.h>

#include "content/pack/BundleWriter.h"
#include "content/source/Folders.h"
#include "engine/content/PackedData.h"
#include "engine/content/Sha256.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"
#include "foundation/Utils/AddresableResources.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// An asset that is named into a preloaded folder but lacks its label would never be found there.
void CheckPreloadedFolder(const AddressableResourcesFolderDefineAttribute& folder, CheckedContent& content) {
    const std::string name = folder.FolderName;
    const std::string label = AddresableResources::PreloadTagPrefix + name;
    for (const CheckedEntry& entry : content.Entries) {
        const ContentLocation& location = entry.Location;
        // The slash keeps a folder named "ab" from claiming the key "abc/x".
        if (location.PrimaryKey.starts_with(name + "/") && std::ranges::count(location.Labels, label) == 0) {
            content.Problems.push_back(fmt::format(
                "{}: '{}' needs the label {}", UnpackData(entry.Bytes).Place.ToString(), location.PrimaryKey, label));
        }
    }
}

CheckedContent CheckAndReport(const std::string& sourceFolder) {
    CheckedContent content = CheckContent(sourceFolder, MediaCache(DefaultMediaCache()));
    // This adds to the same list of problems, so it has to come before they are printed.
    CheckPreloadedFolder(UI_RESOURCES, content);
    for (const std::string& problem : content.Problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return content;
}

int ExitCode(const CheckedContent& content) {
    return content.Problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Changes whenever a source, an output or this program does.
std::string Fingerprint(const std::string& sourceFolder, const std::string& outputFolder) {
    // The running program counts as an input, so a rebuilt tool packs the content again.
    std::set<fs::path> paths = {fs::read_symlink("/proc/self/exe")};
    for (const std::string& folder : {sourceFolder, outputFolder}) {
        // Folders are listed along with their files. Outputs are included so that a bundle deleted
        // or altered by hand also leads to a new build.
        paths.insert(fs::recursive_directory_iterator(folder), {});
    }
    std::string listing;
    // The set is sorted, so the listing does not depend on the order in which the file system
    // names its entries. Only paths and times go in, so touching a file is enough to change the
    // result.
    for (const fs::path& path : paths) {
        listing += fmt::format("{} {}\n", path.string(), fs::last_write_time(path).time_since_epoch().count());
    }
    return Sha256(listing);
}

} // namespace

int BuildCommand(const std::string& sourceFolder, const std::string& outputFolder) {
    // Both "out" and "out/" give "out.stamp". The stamp lies beside the folder because inside it,
    // writing the stamp would change the fingerprint it holds.
    const std::string stamp = fs::path(outputFolder + "/").parent_path().string() + ".stamp";
    // The folder must exist before Fingerprint walks it, or the iterator throws.
    fs::create_directories(outputFolder);
    if (Files::Read(stamp) == Fingerprint(sourceFolder, outputFolder)) {
        return EXIT_SUCCESS;
    }
    // Without a stamp, a build that fails or is interrupted from here on is not taken for a
    // finished one next time.
    Files::Remove(stamp);
    const CheckedContent content = CheckAndReport(sourceFolder);
    // Faulty sources leave the last good bundles as they were, rather than a catalogue without what failed.
    if (!content.Problems.empty()) {
        return EXIT_FAILURE;
    }
    WriteBundles(content.Entries, outputFolder);
    // The fingerprint is taken anew, since writing the bundles has changed the outputs.
    return Files::Write(stamp, Fingerprint(sourceFolder, outputFolder)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int CheckCommand(const std::string& sourceFolder) {
    return ExitCode(CheckAndReport(sourceFolder));
}

int UnusedCommand(const std::string& sourceFolder) {
    const CheckedContent content = CheckAndReport(sourceFolder);
    for (const auto& [name, type] : TypeRegistry::Shared().All()) {
        // What a type is can be told only from an instance. A type without Create gives null,
        // fails both casts and is not listed.
        const std::unique_ptr<Tracked> sample = type->Create != nullptr ? type->Create() : nullptr;
        const bool canBeUsed = dynamic_cast<Component*>(sample.get()) || dynamic_cast<Asset*>(sample.get());
        if (canBeUsed && !type->UsedByContent && !TypeRegistry::Shared().IsForCode(name)) {
            fmt::print("{}\n", name);
        }
    }
    // Unused types do not affect the exit code; only problems in the content do.
    return ExitCode(content);
}

} // namespace bb
