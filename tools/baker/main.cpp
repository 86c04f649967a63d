/*
 * Parses the command line, then either bakes the content folder or draws a preview of some
 * drawings into one PNG. The parser writes straight into the option structs, which are therefore
 * declared before the options that refer to them. Errors thrown by either path reach the handler
 * at the end, which prints one line and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "baker/preview/contact_sheet.h"
#include "baker/steps.h"

using namespace ruvenhall::baker;

int main(int argc, char** argv) try {
    CLI::App app("Turns Ruvenhall's content sources into the files that the game reads.");
    app.require_subcommand(1);

    fs::path content;
    BakeOptions baking;
    CLI::App* bake = app.add_subcommand("bake", "Bake everything that is out of date");
    bake->add_option("content", content, "The folder of the sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    bake->add_option("output", baking.output, "The folder of the baked files")->required();
    bake->add_option("--ledger", baking.ledger, "The file that remembers what is up to date");
    bake->add_option("--code", baking.code,
                     "The baker's sources, so that a new baker keeps old art and sound");

    std::vector<fs::path> files;
    PreviewOptions looking;
    CLI::App* preview = app.add_subcommand("preview", "Draw sprites or units side by side");
    preview->add_option("files", files, "FILE.svg... OUT.png")->required()->expected(2, -1);
    preview->add_option("--zoom", looking.zoom, "Pixels a unit")->check(CLI::PositiveNumber);
    preview->add_option("--only", looking.only, "Only the names that contain this");
    preview->add_option("--clips", looking.clips, "Show these clips of the units, such as Walk,Attack")
        ->delimiter(',');
    preview->add_option("--frames", looking.frames, "How many frames of each clip")
        ->check(CLI::PositiveNumber);

    CLI11_PARSE(app, argc, argv);

    if (*preview) {
        // The parser demands at least two paths, so at least one source is left for ContactSheet
        // once the picture is taken off.
        const fs::path picture = files.back();
        files.pop_back();
        // Without this check, a command that forgot the output would overwrite its last source
        // with the picture.
        if (picture.extension() != ".png")
            throw std::runtime_error(
                fmt::format("{}: the last file should be the PNG to write", picture.string()));
        WriteOutput(picture, ContactSheet(files, looking));
        return 0;
    }

    const BakeReport report = Bake(PlanEverything(content), baking);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    // Failed jobs do not stop the others, so the exit code is what tells a calling script that
    // something went wrong.
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
