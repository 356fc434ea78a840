/*
 * Command line of the stage tools: draw, sheet, tune, audit and plot. Each Add function registers
 * one command, whose options write into the Arguments object owned by main and whose callback does
 * the work. Callbacks run inside CLI11_PARSE, after the options are read. A command that fails
 * throws, and main turns that into a logged message and exit code 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/Log.h"
#include "stages/Audit.h"
#include "stages/ContactSheet.h"
#include "stages/Draw.h"
#include "stages/Plot.h"
#include "stages/Sketch.h"
#include "stages/Tune.h"

namespace {

using namespace stages;

// Also compared as text by the audit, so "1-300" typed by hand counts as the whole set, but the
// same stages split into two ranges do not.
const std::string kAllStages = fmt::format("1-{}", kStageCount);

/// What the command line says; each command reads its own part.
struct Arguments {
    // Only audit can fall back on this default, because sheet and tune require the option.
    std::string numbers = kAllStages;
    // The sketches to read for draw, but the picture to write for sheet.
    std::filesystem::path file;
    bool overwrites = false;
    int runs = 200;
    int jobs = 2;
};

CLI::Option* AddNumbers(CLI::App& command, Arguments& arguments) {
    // The option is returned so that each command can decide whether it is required.
    return command.add_option("STAGES", arguments.numbers, "Such as 7, 10-20 or 3,10-20");
}

void AddDrawCommand(CLI::App& program, Arguments& arguments) {
    CLI::App& command = *program.add_subcommand("draw", "Turns sketches into stage files");
    command.add_option("SKETCHES", arguments.file, "A file of sketches")->required()->check(CLI::ExistingFile);
    command.add_flag("--force", arguments.overwrites, "Replaces stage files that exist");
    // The lambda outlives this function, but it refers to main's Arguments, which exist until
    // parsing is over.
    command.callback([&] {
        std::ifstream input(arguments.file);
        if (!DrawStages(ReadSketches(input), arguments.overwrites, std::cout))
            throw std::runtime_error("not every stage was written");
    });
}

void AddSheetCommand(CLI::App& program, Arguments& arguments) {
    CLI::App& command = *program.add_subcommand("sheet", "Makes a contact sheet of opening boards");
    AddNumbers(command, arguments)->required();
    command.add_option("PNG", arguments.file, "The picture to write")->required();
    command.callback([&] { DrawContactSheet(ReadStages(arguments.numbers), arguments.file); });
}

void AddTuneCommand(CLI::App& program, Arguments& arguments) {
    CLI::App& command = *program.add_subcommand("tune", "Sets move limits and star scores from the bot's results");
    AddNumbers(command, arguments)->required();
    // At least one play is needed: the tuner divides by the number of plays and picks a value from
    // their sorted list.
    command.add_option("--runs", arguments.runs, "Plays of each stage")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command.add_option("--jobs", arguments.jobs, "Processes")->check(CLI::PositiveNumber)->capture_default_str();
    command.callback([&] {
        // Each stage is saved before it is judged, so the files are rewritten even when this
        // throws.
        if (!TuneStages(ReadStages(arguments.numbers), arguments.runs, arguments.jobs, std::cout))
            throw std::runtime_error("not every stage meets its target");
    });
}

void AddPlotCommand(CLI::App& program) {
    program.add_subcommand("plot", "Turns the output of 'playtest bot' on standard input into an SVG")->callback([] {
        std::cout << PlotWinRates(std::cin);
    });
}

void AddAuditCommand(CLI::App& program, Arguments& arguments) {
    CLI::App& command = *program.add_subcommand("audit", "Checks the rules of the set; coverage only for all of it");
    AddNumbers(command, arguments);
    command.callback([&] {
        const StageSet set = ReadStages(arguments.numbers);
        // Faults are collected from all checks and thrown on only at the end, so one run shows
        // every fault and the totals.
        Faults faults = AuditVariety(set);
        for (const auto& [number, stage] : set) {
            for (const std::string& fault : AuditStage(stage))
                faults.push_back(fmt::format("stage {}: {}", number, fault));
        }
        // Stages without a file are skipped by ReadStages, so this depends on what was asked for,
        // not on how many were found.
        if (arguments.numbers == kAllStages) std::ranges::copy(AuditCoverage(set), std::back_inserter(faults));
        for (const std::string& fault : faults) std::cout << fault << '\n';
        std::cout << set.size() << " stages, " << CountOutlines(set) << " outlines\n";
        if (!faults.empty()) throw std::runtime_error("the audit has failed");
    });
}

}  // namespace

int main(int argc, char** argv) try {
    platform::isLogQuiet = true;
    CLI::App program("Draws, tunes and checks the stages. Run it in the project's folder.", "stages");
    // Exactly one command has to be given.
    program.require_subcommand(1);
    Arguments arguments;
    AddDrawCommand(program, arguments);
    AddSheetCommand(program, arguments);
    AddTuneCommand(program, arguments);
    AddAuditCommand(program, arguments);
    AddPlotCommand(program);
    // The macro handles CLI11's own errors, help included, and returns from main with their exit
    // code. Other exceptions from the callbacks pass through to the handler below.
    CLI11_PARSE(program, argc, argv);
    return 0;
} catch (const std::exception& error) {
    platform::LogError(error.what());
    return 1;
}
