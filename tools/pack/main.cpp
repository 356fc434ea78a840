/*
 * Reads the command line of the packer and runs one of its two commands, filling a resources
 * folder or drawing a contact sheet. The options are bound to local variables, which CLI11 fills
 * before it runs the callback of the chosen command, so the work itself happens inside the parse.
 * Both commands open their cache from the same folder option.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "pack/ContactSheet.h"
#include "pack/Pack.h"

int main(int argc, char** argv) try {
    CLI::App app("Turns the game's assets into the resources it loads.");
    app.require_subcommand(1);

    // The command line wins over the environment variable, and that over this default.
    pack::Path cacheFolder = PACK_DEFAULT_CACHE;
    app.add_option("--cache", cacheFolder, "Where finished pictures and clips are kept between runs")
        ->envname("THREEMATCH_PACK_CACHE")
        ->capture_default_str();

    pack::Path assets;
    pack::Path resources;
    CLI::App* build = app.add_subcommand("build", "Bring a resources folder up to date");
    build->add_option("assets", assets, "The Assets folder")->required()->check(CLI::ExistingDirectory);
    build->add_option("resources", resources, "The folder to fill")->required();
    // Captures by reference, so the bound variables must live until the parse at the end has
    // finished.
    build->callback([&] { pack::PackAll(assets, resources, pack::Cache(cacheFolder)); });

    pack::Path picture;
    std::vector<pack::Path> sheets;
    std::string background = "#4d508f";
    double zoom = 1;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw the sprites of some sheets side by side, with their names");
    sheet->add_option("picture", picture, "The PNG file to write")->required();
    sheet->add_option("sheets", sheets, "SVG files in Assets/Art/<atlas>/")->required()->check(CLI::ExistingFile);
    sheet->add_option("--background", background, "A colour name or #rrggbb")->capture_default_str();
    sheet->add_option("--zoom", zoom, "0.5 shows most sprites at one pixel to the unit")->check(CLI::Range(0.05, 8.0));
    sheet->callback([&] {
        // Guards a sheet against being overwritten when the picture's name was left out.
        if (picture.extension() != ".png") throw CLI::ValidationError("picture", "must end in .png");
        pack::DrawContactSheet(sheets, background, zoom, pack::Cache(cacheFolder)).Save(picture);
    });

    // Catches CLI11's own errors, the one thrown for the picture's name included, and returns
    // their exit code. Other exceptions reach the handler below.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return EXIT_FAILURE;
}
