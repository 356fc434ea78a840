/*
 * The command line of the playtest tool. Each Add function registers one subcommand, with options
 * that fill a shared order and a callback that does the work once the options are read. The
 * callbacks start a Driver or hand the order to a report function, and throw Failure when the
 * result is bad. Errors of the command line are answered by CLI11, while other exceptions reach
 * the handler of main, which logs them and returns 1.
 */
#include <chrono>
#include <ctime>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "editor/EditorSession.h"
#include "frame/Numbers.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "playtest/AlteredPlays.h"
#include "playtest/BotReport.h"
#include "playtest/Driver.h"
#include "playtest/Journey.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "playtest/StageFiles.h"

namespace {

using namespace playtest;

// Takes "540x960" as 540 wide and 960 high. Spaces around the numbers are skipped by the stream,
// so "540 x 960" passes too.
Vec2 ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    std::istringstream input(text);
    int width = 0;
    int height = 0;
    char times = 0;
    input >> width >> times >> height;
    // Reading the height must run into the end of the text, which refuses "540x960px". A number
    // too large for an int fails the stream, and the smaller side below 1 refuses zero and
    // negative sizes.
    if (!input || !input.eof() || times != 'x' || std::min(width, height) < 1 || std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size", "expected a size in pixels such as 540x960");
    }
    return {width, height};
}

/// A moment in UTC. The virtual clock counts nanoseconds in 64 bits, from September 1677 to April 2262, and the game
/// runs on from the moment given: the years of that span but its first and last are taken.
platform::UtcTime ParseTime(const std::string& text) {
    namespace chrono = std::chrono;
    constexpr chrono::year kFirstYear{1678};
    constexpr chrono::year kLastYear{2261};
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
    // The result is null when the text does not match, and otherwise points behind the part that
    // was read, so anything left over is refused as well.
    if (!end || *end) throw CLI::ValidationError("--now", "expected a time such as 2030-03-05T12:00:00Z");
    // A tm counts years from 1900 and months from 0: March 2030 is held as 130 and 2.
    const chrono::year_month_day date{chrono::year(time.tm_year + 1900), chrono::month(time.tm_mon + 1),
                                      chrono::day(time.tm_mday)};
    // The parser checks a day only against 31, so 2030-02-30 gets this far and is refused by ok().
    // It also takes 60 as a leap second, which is refused here.
    if (!date.ok() || time.tm_hour > 23 || time.tm_min > 59 || time.tm_sec > 59) {
        throw CLI::ValidationError("--now", fmt::format("{} is no moment of the calendar", text));
    }
    if (date.year() < kFirstYear || date.year() > kLastYear) {
        throw CLI::ValidationError("--now", fmt::format("the clock holds only the years {} to {}",
                                                        static_cast<int>(kFirstYear), static_cast<int>(kLastYear)));
    }
    // Built from the calendar date and not with mktime, so the time zone of the machine plays no
    // part.
    return chrono::sys_days(date) + chrono::hours(time.tm_hour) + chrono::minutes(time.tm_min) +
           chrono::seconds(time.tm_sec);
}

/// A whole number from 1 to `last`, in decimal only: the parser of the command line would take 012 for 10.
CLI::Validator DecimalFrom1To(int last) {
    return CLI::Validator([last](std::string& text) { return CheckDecimal(text, 1, last); },
                          fmt::format("INT in [1 - {}]", last));
}

/// "3-7", or "3" for one stage.
std::vector<int> ParseStages(const std::string& text) {
    constexpr int kLargest = 9999;
    const std::size_t dash = text.find('-');
    const std::optional<int> first = ParseNumber<int>(text.substr(0, dash));
    // Without a dash the one number is both ends: "3" gives stage 3 alone, and "3-7" gives 3, 4,
    // 5, 6 and 7.
    const std::optional<int> last = dash == std::string::npos ? first : ParseNumber<int>(text.substr(dash + 1));
    // Refuses a range that runs backwards. The upper bound also limits the list built below.
    if (!first || !last || *first < 1 || *last < *first || *last > kLargest) {
        throw CLI::ValidationError("--stages", "expected a range of stages such as 1-10");
    }
    std::vector<int> stages;
    for (int stage = *first; stage <= *last; ++stage) stages.push_back(stage);
    return stages;
}

void AddScriptCommand(CLI::App& program) {
    // The callbacks run during parsing in main, after this function has returned, so they share
    // ownership of the options by copying the pointer. The other commands do the same with their
    // orders.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *program.add_subcommand("script", "Plays the commands read from standard input");
    command.add_option("--seed", options->seed, "Decides everything random")->type_name("N");
    command.add_option("--data-dir", options->dataFolder, "The profile to use instead of a fresh one")
        ->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [=](const std::string& text) { options->screenSize = ParseSize(text); }, "The screen, in pixels")
        ->type_name("WxH");
    command
        .add_option_function<std::string>(
            "--now", [=](const std::string& text) { options->now = ParseTime(text); }, "Device and network time")
        ->type_name("2030-03-05T12:00:00Z");
    command.add_option("--editor", options->editorStage, "Starts in the level editor, on that stage of ./Assets/")
        ->type_name("STAGE")
        ->transform(
            CLI::Validator(EditorSession::CheckStageNumber, fmt::format("INT in [1 - {}]", EditorSession::kLastStage)));
    // The command is captured by reference, which holds because the program owns it and outlives
    // the parsing.
    command.callback([=, &command] {
        // The editor gets a window of its own size unless one was asked for. The count tells a
        // size that was given from the default.
        if (options->editorStage && command.count("--size") == 0) {
            options->screenSize = {EditorSession::kWindowWidth, EditorSession::kWindowHeight};
        }
        Driver driver(*options);
        RunScript(driver, std::cin, std::cout);
        // Reached only when the script runs to its end; an exception from it skips this and goes
        // to main.
        driver.App().Quit();
    });
}

void AddCheckCommand(CLI::App& program) {
    const auto files = std::make_shared<std::vector<std::filesystem::path>>();
    CLI::App& command = *program.add_subcommand("check", "Says what is wrong with stage files, and where");
    command.add_option("FILE", *files, "Plain JSON stage files")->required();
    command.callback([=] {
        // Not used by name, but it must live through the check, which needs a running driver for
        // the weight tables.
        const Driver driver({.firstScene = kMainScene});
        // The faults have been written by now; throwing makes the exit code 1, so that a calling
        // script can tell.
        if (!CheckStageFiles(*files, std::cout)) throw Failure("not every stage can be played");
    });
}

void AddBotCommand(CLI::App& program) {
    const auto order = std::make_shared<BotOrder>();
    CLI::App& command = *program.add_subcommand("bot", "Has the bot play stages, and prints a line for each");
    command
        .add_option_function<std::string>(
            "--stages", [=](const std::string& text) { order->stages = ParseStages(text); }, "The stages to play")
        ->type_name("A-B");
    command.add_option("FILE", order->files, "Plain JSON stage files to play");
    command.add_option("--runs", order->runs, "Plays of each stage")->type_name("N")->check(CLI::Range(1, 1'000'000));
    command.add_option("--seed", order->seed, "Of the first run; the others count on from it")->type_name("S");
    command.add_option("--jobs", order->jobs, "Processes to play in")->type_name("J")->check(CLI::Range(1, 256));
    command.add_flag("--random", order->isRandom, "Picks any legal move");
    command.add_flag("--turns", order->showsTurns, "Also gives the frames of the longest turn");
    command.callback([=] {
        // Neither option can be marked as required, since one of them is enough. CLI11 reports
        // this error like its own, as it is thrown during parsing.
        if (order->stages.empty() && order->files.empty()) throw CLI::RequiredError("--stages or a FILE");
        if (!ReportBotPlays(*order, std::cout, std::cerr)) throw Failure("not every play was sound");
    });
}

void AddSoakCommand(CLI::App& program) {
    const auto order = std::make_shared<SoakOrder>();
    CLI::App& command = *program.add_subcommand("soak", "Has the bot play random stages with random moves");
    // The check runs before the function, so a text other than "mixed" can only be "specials"
    // there.
    command
        .add_option_function<std::string>(
            "--kind",
            [=](const std::string& text) { order->kind = text == "mixed" ? StageKind::Mixed : StageKind::Specials; },
            "Every mechanic at once, or a board full of special pieces")
        ->check(CLI::IsMember({"mixed", "specials"}));
    command.add_option("--runs", order->runs, "Stages to play")->type_name("N")->check(CLI::Range(1, 100'000));
    command.add_option("--seed", order->seed, "Of the first run; the others count on from it")->type_name("S");
    command.add_option("--jobs", order->jobs, "Processes to play in")->type_name("J")->check(CLI::Range(1, 256));
    // Kept in a variable so that --greedy can exclude it: a Meddler plays in place of the bot and
    // is given no style.
    CLI::Option* meddle =
        command.add_flag("--meddle", order->meddles, "Also boosters, continues, pauses and restarts, at any instant");
    command
        .add_flag_callback(
            "--greedy", [=] { order->style = Bot::Style::Greedy; }, "Picks the best move")
        ->excludes(meddle);
    command.add_option("--keep", order->keepFolder, "Writes the stage of each faulty play there")
        ->check(CLI::ExistingDirectory);
    // An unsound play makes the command fail, but only after the report has returned.
    command.callback([=] {
        if (!ReportSoak(*order, std::cout, std::cerr)) throw Failure("not every play was sound");
    });
}

void AddAlterCommand(CLI::App& program) {
    const auto order = std::make_shared<AlterOrder>();
    CLI::App& command = *program.add_subcommand(
        "alter",
        "Alters the shipped stages as a careless designer would, and has the bot play those that pass the check");
    command.add_option("--files", order->files, "Altered stages to make")
        ->type_name("N")
        ->check(CLI::Range(1, 1'000'000));
    // The same seed gives the same altered stages, so a run can be repeated.
    command.add_option("--seed", order->seed, "Decides the files and the seeds they are played on")->type_name("S");
    command.add_option("--jobs", order->jobs, "Processes to check and play in")
        ->type_name("J")
        ->check(CLI::Range(1, 256));
    command.add_option("--keep", order->keepFolder, "Writes each faulty file there")->check(CLI::ExistingDirectory);
    // A stage that the check refuses is a good result here, as the message of the failure says.
    command.callback([=] {
        if (!ReportAlterations(*order, std::cout, std::cerr))
            throw Failure("not every altered stage was refused or played soundly");
    });
}

void AddJourneyCommand(CLI::App& program) {
    const auto order = std::make_shared<JourneyOrder>();
    CLI::App& command = *program.add_subcommand(
        "journey", "Has the bot play one profile from the first launch, relaunching now and then");
    command.add_option("--data-dir", order->dataFolder, "An empty folder for the profile")
        ->type_name("DIR")
        ->required();
    // Uses transform and not check, because CLI11 keeps a validator given to check from changing
    // the text.
    command.add_option("--until", order->lastStage, "The stage whose clear ends it")
        ->type_name("STAGE")
        ->transform(DecimalFrom1To(9999));
    command.add_option("--relaunch-every", order->relaunchEvery, "Clears between relaunches")
        ->type_name("N")
        ->check(CLI::Range(1, 9999));
    command.add_option("--seed", order->seed, "Decides everything random")->type_name("S");
    command.callback([=] {
        // Held from before the folder is looked at until the last launch has quit.
        const platform::DataFolderLock lock(order->dataFolder);
        // The lock is taken before the folder is looked at, so its own file may already be there
        // and must not count as content.
        const auto isLock = [](const std::filesystem::directory_entry& entry) {
            return entry.path().filename() == platform::DataFolderLock::kFileName;
        };
        // An earlier profile would make the first launch a later one, so any other entry is
        // refused before the journey begins.
        if (!std::ranges::all_of(std::filesystem::directory_iterator(order->dataFolder), isLock)) {
            throw CLI::ValidationError("--data-dir", "must be empty, for a first launch");
        }
        const JourneyReport report = RunJourney(*order, std::cout);
        std::cout << fmt::format(
                         "Stage {} cleared: {} plays, {} clears, {} launches, {} frames; the saved game adds up",
                         order->lastStage, report.plays, report.clears, report.launches, report.frames)
                  << std::endl;
    });
}

void AddMonkeyCommand(CLI::App& program) {
    const auto minutes = std::make_shared<double>();
    const auto seed = std::make_shared<std::uint64_t>(1);
    CLI::App& command = *program.add_subcommand("monkey", "Taps, drags and leaves at random, all over the game");
    // The bounds are written as floating-point numbers, so that fractions such as 0.5 are taken.
    command.add_option("--minutes", *minutes, "Of game time")->type_name("M")->required()->check(CLI::Range(0., 1e6));
    command.add_option("--seed", *seed, "Decides everything random")->type_name("S");
    command.callback([=] {
        // A set, so each screen is printed once, in alphabetical order.
        const std::set<std::string> seen = RunMonkey(*minutes, *seed);
        std::cout << "No fault on:";
        for (const std::string& screen : seen) std::cout << ' ' << screen;
        std::cout << std::endl;
    });
}

}  // namespace

// The try block spans the whole function, so an exception from setting up the commands is logged
// in the same way as one from running them.
int main(int argc, char** argv) try {
    platform::GiveLargeBlocksBack();
    platform::isLogQuiet = true;
    CLI::App program("Plays Threematch on a virtual clock, without display, sound or network.", "playtest");
    // Exactly one subcommand must be given.
    program.require_subcommand(1);
    AddScriptCommand(program);
    AddCheckCommand(program);
    AddBotCommand(program);
    AddSoakCommand(program);
    AddAlterCommand(program);
    AddMonkeyCommand(program);
    AddJourneyCommand(program);
    // Runs the callback of the chosen command as part of parsing. On a CLI11 error, or a request
    // for help, the macro prints the text and returns from main with the exit code of CLI11.
    CLI11_PARSE(program, argc, argv);
    return 0;
} catch (const std::exception& error) {
    platform::LogError(error.what());
    return 1;
}
