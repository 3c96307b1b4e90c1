#include "content/Commands.h"

#include <filesystem>

#include <fmt/core.h>

#include "content/pack/BundleWriter.h"
#include "content/source/Folders.h"
#include "engine/content/Sha256.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

CheckedContent CheckAndReport(const std::string& sourceFolder) {
    CheckedContent content = CheckContent(sourceFolder, MediaCache(DefaultMediaCache()));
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
    std::set<fs::path> paths = {fs::read_symlink("/proc/self/exe")};
    for (const std::string& folder : {sourceFolder, outputFolder}) {
        paths.insert(fs::recursive_directory_iterator(folder), {});
    }
    std::string listing;
    for (const fs::path& path : paths) {
        listing += fmt::format("{} {}\n", path.string(), fs::last_write_time(path).time_since_epoch().count());
    }
    return Sha256(listing);
}

} // namespace

int BuildCommand(const std::string& sourceFolder, const std::string& outputFolder) {
    const std::string stamp = fs::path(outputFolder + "/").parent_path().string() + ".stamp";
    fs::create_directories(outputFolder);
    if (Files::Read(stamp) == Fingerprint(sourceFolder, outputFolder)) {
        return EXIT_SUCCESS;
    }
    Files::Remove(stamp);
    const CheckedContent content = CheckAndReport(sourceFolder);
    WriteBundles(content.Entries, outputFolder);
    const bool built = content.Problems.empty() && Files::Write(stamp, Fingerprint(sourceFolder, outputFolder));
    return built ? EXIT_SUCCESS : EXIT_FAILURE;
}

int CheckCommand(const std::string& sourceFolder) {
    return ExitCode(CheckAndReport(sourceFolder));
}

int UnusedCommand(const std::string& sourceFolder) {
    const CheckedContent content = CheckAndReport(sourceFolder);
    for (const auto& [name, type] : TypeRegistry::Shared().All()) {
        const std::unique_ptr<Tracked> sample = type->Create != nullptr ? type->Create() : nullptr;
        const bool canBeUsed = dynamic_cast<Component*>(sample.get()) || dynamic_cast<Asset*>(sample.get());
        if (canBeUsed && !type->UsedByContent) {
            fmt::print("{}\n", name);
        }
    }
    return ExitCode(content);
}

} // namespace bb
