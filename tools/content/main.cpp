/*
 * Reads the command line of the content tool and passes control to one command, whose result
 * becomes the exit code. The options are bound to local variables that the parser fills in, and
 * the game's types are registered before a command runs. An exception that escapes from any of
 * this is printed and ends the program with a failure.
 */
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/GameTypes.h"
#include "content/Commands.h"
#include "content/Picture.h"
#include "content/Poses.h"
#include "content/source/Folders.h"
#include "engine/core/TypeRegistry.h"

int main(int argc, char** argv) try {
    std::string sources = bb::ShippedSourceFolder();
    // The default lies beside the program itself, so it does not depend on the folder the tool is
    // started from.
    std::string output = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundles";

    CLI::App app("Builds, checks and previews the game's content.");
    // Exactly one subcommand must be given. Falling through lets --sources stand after its name as
    // well, and is set before the subcommands are added because they inherit it when created.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--sources", sources, "The folder of sources")->check(CLI::ExistingDirectory);
    CLI::App* build = app.add_subcommand("build", "Check the sources and pack them into a catalogue and bundles");
    build->add_option("--output", output, "The folder to write to; by default the one the game reads");
    const CLI::App* check = app.add_subcommand("check", "Report every fault with its file and line");
    app.add_subcommand("unused", "List the registered types that no content uses");
    // The parser keeps references to these fields, so the options must outlive the parsing.
    bb::PictureOptions shot;
    CLI::App* picture = app.add_subcommand("picture", "Draw a whole level, or any scene or template, as one PNG");
    picture->add_option("name", shot.Name, "The scene or template")->required();
    picture->add_option("file", shot.File, "The PNG to write")->required();
    picture->add_option("--from", shot.From, "The x to start at");
    picture->add_option("--to", shot.To, "The x to end at");
    picture->add_option("--scale", shot.Scale, "Pixels to a world unit")->check(CLI::PositiveNumber);
    picture->add_option("--seconds", shot.Seconds, "How long it runs first")->check(CLI::NonNegativeNumber);
    bb::PosesOptions sheet;
    CLI::App* poses = app.add_subcommand("poses", "Draw moments of a skeleton's animations as one PNG");
    poses->add_option("skeleton", sheet.Skeleton, "The skeleton")->required();
    poses->add_option("file", sheet.File, "The PNG to write")->required();
    // One argument can hold several names: "run,jump" gives two.
    poses->add_option("--animations", sheet.Animations, "Only these animations")->delimiter(',');
    poses->add_option("--skins", sheet.Skins, "The skins to wear together")->delimiter(',');
    // The lower bound matters to PosesCommand, which divides by this number and draws nothing for
    // zero.
    poses->add_option("--frames", sheet.Frames, "Moments of each animation")->check(CLI::Range(1, 12));
    // On a faulty command line, or a request for help, this returns from main at once, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);

    bb::RegisterGameTypes(bb::TypeRegistry::Shared());
    if (build->parsed()) {
        return bb::BuildCommand(sources, output);
    }
    if (poses->parsed()) {
        return bb::PosesCommand(sources, sheet);
    }
    if (picture->parsed()) {
        return bb::PictureCommand(sources, shot);
    }
    // With exactly one subcommand required and three ruled out, what remains is "unused". A new
    // subcommand needs a branch of its own above, or it would end up here.
    return check->parsed() ? bb::CheckCommand(sources) : bb::UnusedCommand(sources);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
