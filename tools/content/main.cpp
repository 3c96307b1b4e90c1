#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/GameTypes.h"
#include "content/Commands.h"
#include "engine/core/TypeRegistry.h"

int main(int argc, char** argv) try {
    std::string sources = CONTENT_SOURCES;
    std::string output = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundles";

    CLI::App app("Builds, checks and previews the game's content.");
    app.require_subcommand(1)->fallthrough();
    app.add_option("--sources", sources, "The folder of sources")->check(CLI::ExistingDirectory);
    CLI::App* build = app.add_subcommand("build", "Check the sources and pack them into a catalogue and bundles");
    build->add_option("--output", output, "The folder to write to; by default the one the game reads");
    const CLI::App* check = app.add_subcommand("check", "Report every fault with its file and line");
    app.add_subcommand("unused", "List the registered types that no content uses");
    CLI11_PARSE(app, argc, argv);

    bb::RegisterGameTypes(bb::TypeRegistry::Shared());
    if (build->parsed()) {
        return bb::BuildCommand(sources, output);
    }
    return check->parsed() ? bb::CheckCommand(sources) : bb::UnusedCommand(sources);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
