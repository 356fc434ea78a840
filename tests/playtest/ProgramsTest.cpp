/*
 * Runs the built threematch and playtest programs as child processes and judges them by exit code,
 * output and the files they leave. The fixture makes a temporary folder with a settings file whose
 * time server points at the local machine, and names a data folder in it that the programs share.
 * Game() builds a command line for the game, while Playtest() pipes a script into the other
 * program and returns its result. What one run stores in the data folder is there for the next, so
 * several tests launch twice and compare. A few tests also use a virtual display with xdotool, for
 * the input a real window receives.
 */
#include <fstream>
#include <map>
#include <regex>
#include <tuple>

#include <fmt/format.h>
#include <sys/stat.h>

#include "frame/data/DataManager.h"
#include "frame/save/GameData.h"
#include "platform/Png.h"
#include "platform/Window.h"
#include "screens/map/AgreementWindow.h"
#include "support/BoardTest.h"
#include "support/DataApp.h"
#include "support/UdpPeer.h"
#include "support/VirtualDisplay.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The built programs, run as a user runs them.
class Programs : public testing::Test {
protected:
    // Writes the settings that the launched programs read, a copy of the shipped ones with the
    // time server replaced, so that no test depends on the network.
    Programs() {
        std::string settings = *platform::ReadFile(DataApp::ShippedResources() / "settings.json");
        // The match ends at the first closing brace, so the timeServer object must hold no nested
        // object.
        const std::regex server(R"("timeServer"\s*:\s*\{[^}]*\})");
        // Without a match regex_replace would return the text unchanged, and the programs would
        // ask the shipped server.
        if (!std::regex_search(settings, server)) throw std::runtime_error("the time server cannot be replaced");
        const std::string loopback = fmt::format(R"("timeServer":{{"host":"127.0.0.1","port":{}}})", UdpPeer().Port());
        // The stream is a temporary too, so the file is flushed and closed before a test can
        // launch anything.
        std::ofstream(folder / "settings.json") << std::regex_replace(settings, server, loopback);
    }

    // Only builds the command. Callers put an env prefix before it and append further options or a
    // redirection, so it must stay one plain command. The settings argument is a file name inside
    // the test's folder.
    std::string Game(const std::filesystem::path& program = platform::ExecutableFolder() / "threematch",
                     const std::string& settings = "settings.json") const {
        return fmt::format("'{}' --data-dir {} --settings {}", program.string(), data.string(),
                           (folder / settings).string());
    }
    // The input is the format string of the shell's printf, so callers write \\n in C++ to have a
    // backslash and an n reach printf, which makes the line break. A percent sign or a single
    // quote in it would be taken as syntax. Errors are merged into the output, and the exit code
    // is that of playtest, the last program in the pipe.
    static CommandResult Playtest(const std::string& arguments, const std::string& input = "") {
        const std::filesystem::path program = platform::ExecutableFolder() / "playtest";
        return RunCommand(fmt::format("printf '{}' | '{}' {} 2>&1", input, program.string(), arguments));
    }

    // Declared before the data path, which is initialized from it; members are initialized in the
    // order of declaration.
    TempDir folder;
    // Only a path: the fixture does not create the folder, so its existence later shows that a
    // program wrote something.
    std::filesystem::path data = folder / "data";
    // OpenAL Soft then plays to its null output. Child processes inherit the variable, so no sound
    // device is needed.
    ScopedEnvironment silence{"ALSOFT_DRIVERS", "null"};
};

TEST_F(Programs, ARealClickInAResizedWindowAcceptsTheAgreementForGood) {
    Vec2 accept;
    {
        // The rehearsal lays out the same screen at the size the real window is given below, which
        // tells where the button will be. Its scope ends before the game starts.
        playtest::Driver rehearsal({.screenSize = {900, 700}});
        rehearsal.Settle();
        accept = rehearsal.PixelOf(*rehearsal.Find("Accept"));
    }

    const VirtualDisplay display;
    ChildProcess game(Game());
    // %1 is xdotool's name for the first window that the search found. The coordinates are rounded
    // to whole pixels.
    const std::string click = fmt::format(
        "xdotool search --onlyvisible --name Threematch windowsize 900 700 mousemove --window %1 {:.0f} {:.0f} click 1",
        accept.x, accept.y);
    // The first clicks may come before the window is there or the button is ready, so the click is
    // repeated until the stored answer changes. A new reader for each try looks at what the game
    // has stored by then.
    ASSERT_TRUE(Eventually([&] {
        RunCommand(click);
        const DataApp reader(data);
        return AgreementWindow::IsAccepted();
    }));
    // An exit code of 0 means that the game handled the signal and ended in its own way.
    EXPECT_EQ(game.Stop(SIGTERM), 0);

    // A second launch on the same data must not ask again. The list of windows is looked for as
    // well, since empty output would also lack the agreement.
    const CommandResult again = Playtest("script --data-dir " + data.string(), "settle\\nstate\\n");
    EXPECT_THAT(again.output, AllOf(HasSubstr("\"windows\""), Not(HasSubstr("agreement_window"))));
}

using RealWindow = BoardTest;

TEST_F(RealWindow, ADragThatMatchesSpendsAMoveAndARefusedOneSlidesBack) {
    const VirtualDisplay display;
    // The game runs inside the test, and this window only supplies the events. Its title is what
    // xdotool searches for.
    platform::Window window("Threematch", 540, 960);
    // The first drag swaps the R and B of column 0, which gives "B R G R" over "R B Y B" with no
    // three in line. The second swaps Y and B in the lower row, which gives "B B B Y"; the three B
    // burst, and R R G fall into their places.
    const Rows rows = {"R R G R", "B B Y B"};
    Start(WithoutRefill(rows));
    const int moves = MovesLeft();
    const auto drag = [&](Point from, Point to) {
        const Vec2 start = game.PixelOfCell(from.x, from.y);
        const Vec2 end = game.PixelOfCell(to.x, to.y);
        // With --sync the search waits until the window exists. Press, move and release are all
        // sent before the game sees the first of them, and wait in the window's queue.
        RunCommand(fmt::format(
            "xdotool search --sync --onlyvisible --name Threematch mousemove --window %1 {:.0f} {:.0f} mousedown 1 "
            "mousemove --window %1 {:.0f} {:.0f} mouseup 1",
            start.x, start.y, end.x, end.y));
        // Hands the queued events to the game and steps it a frame at a time until the two pieces
        // start to switch, which a refused swap does as well.
        ASSERT_TRUE(Eventually([&] {
            while (const std::optional<platform::Event> event = window.PollEvent()) game.App().Post(*event);
            game.Frames(1);
            return Match().isSwitching;
        }));
        // Lets the slide back or the burst and fall come to an end, so that the caller compares a
        // board at rest.
        FinishTurn();
    };

    drag({0, 0}, {0, 1});
    EXPECT_EQ(Picture(), rows);
    // A refused swap costs nothing.
    EXPECT_EQ(MovesLeft(), moves);
    drag({3, 1}, {2, 1});
    EXPECT_EQ(Picture(), (Rows{"_ _ _ R", "R R G Y"}));
    EXPECT_EQ(MovesLeft(), moves - 1);
}

TEST_F(Programs, TheGameSaysInOneLineWhyItCannotStart) {
    // Copied alone, the program finds no resources beside it.
    std::filesystem::copy_file(platform::ExecutableFolder() / "threematch", folder / "threematch");
    // A second copy whose resources lack only the tables.
    const std::filesystem::path partial = folder / "partial";
    std::filesystem::create_directories(partial / "resources");
    std::filesystem::copy_file(platform::ExecutableFolder() / "threematch", partial / "threematch");
    // Links stand in for copies of the shipped entries; leaving out the one named Table is the
    // whole difference.
    for (const auto& entry : std::filesystem::directory_iterator(DataApp::ShippedResources())) {
        if (entry.path().filename() != "Table") {
            std::filesystem::create_symlink(entry.path(), partial / "resources" / entry.path().filename());
        }
    }
    // And settings that lack one, which the game would first read only once the ads start.
    const std::string settings = *platform::ReadFile(folder / "settings.json");
    // The pattern takes the comma after the value too, so that the text is still valid JSON once
    // the key is gone.
    const std::regex serviceKey(R"("serviceKey"\s*:\s*"[^"]*",)");
    ASSERT_TRUE(std::regex_search(settings, serviceKey));
    std::ofstream(folder / "lacking.json") << std::regex_replace(settings, serviceKey, "");
    // None of the four has a display, yet only the first complains of it. The others must
    // therefore find their resources or setting wanting before they try to open a window.
    const std::pair<std::string, std::string> cases[] = {
        {Game(), "display"},
        {Game(folder / "threematch"), "resources"},
        {Game(partial / "threematch"), "resources"},
        {Game(platform::ExecutableFolder() / "threematch", "lacking.json"),
         R"(the setting "ads.serviceKey" is missing)"},
    };
    for (const auto& [command, reason] : cases) {
        // Each of these variables could otherwise lead SDL to a working video driver on the
        // machine that runs the tests.
        const CommandResult result =
            RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command + " 2>&1");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.output, HasSubstr(reason));
        // Errors are merged into the output, so one line break means that neither a log line nor a
        // second message comes with the reason.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

// Before a window opens, and before a daily reward is given and saved.
TEST_F(Programs, ABrokenSettingStopsTheGameBeforeItKeepsAnything) {
    const std::string settings = *platform::ReadFile(folder / "settings.json");
    // Each case holds a pattern, what replaces it, and the setting that the message must name.
    // They cover a wrong type, a port out of range, a port with a fraction, and a host with an
    // escaped NUL, at which a C string would end and read as plain 127.0.0.1.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"("Fredoka One"\s*:\s*"[^"]*")", R"("Fredoka One": 12)", "fonts.Fredoka One"},
        {R"("port"\s*:\s*\d+)", R"("port": 0)", "timeServer.port"},
        {R"("port"\s*:\s*\d+)", R"("port": 47123.9)", "timeServer.port"},
        {R"("host"\s*:\s*"[^"]*")", R"("host": "127.0.0.1\u0000.example.com")", "timeServer.host"},
    };
    for (const auto& [pattern, replacement, name] : cases) {
        ASSERT_TRUE(std::regex_search(settings, std::regex(pattern))) << pattern;
        // Starts from the intact text each time, so that a file holds one broken setting and the
        // message can be tied to it.
        std::ofstream(folder / "broken.json") << std::regex_replace(settings, std::regex(pattern), replacement);
        const CommandResult result =
            RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                       Game(platform::ExecutableFolder() / "threematch", "broken.json") + " 2>&1");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.output, HasSubstr(fmt::format("the setting \"{}\"", name))) << replacement;
        // Nothing has made this folder yet, so finding it would mean that the game wrote before it
        // had checked its settings.
        EXPECT_FALSE(std::filesystem::exists(data)) << replacement;
    }
}

// The progress would be kept in the working folder, and lost to a launch from elsewhere.
TEST_F(Programs, TheGameRefusesAnEmptyDataFolder) {
    // The quotes pass an argument that is present but empty. Changing into the temporary folder
    // first keeps anything written to a relative path out of the real working folder.
    const CommandResult result = RunCommand(
        fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' --data-dir '' 2>&1",
                    folder.Path().string(), (platform::ExecutableFolder() / "threematch").string()));
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr("--data-dir: is empty"));
}

// The editor saves over the stage it opened.
TEST_F(Programs, TheEditorsStageIsADecimalNumber) {
    // Read as octal, 012 would be stage 10; read as decimal it is 12. The stage is saved relative
    // to the working folder, hence the cd.
    const CommandResult saved =
        RunCommand(fmt::format("cd '{}' && printf 'press SaveStage\\nframes 2\\n' | '{}' script --editor 012 2>&1",
                               folder.Path().string(), (platform::ExecutableFolder() / "playtest").string()));
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "Assets/Data/Stage/A/12.txt"));
    // The file that an octal reading would have written.
    EXPECT_FALSE(std::filesystem::exists(folder / "Assets/Data/Stage/A/10.txt"));

    // Text that is not wholly a decimal integer gets one reason, and an integer outside the range
    // the other; 0 and 100000 lie just beyond its two ends. The quoted pair is for the shell,
    // which passes an empty argument.
    const std::pair<const char*, const char*> refused[] = {
        {"0x10", "is not a number"},      {"abc", "is not a number"},
        {"1.5", "is not a number"},       {"../x", "is not a number"},
        {"''", "is not a number"},        {"0", "is not from 1 to 99999"},
        {"-3", "is not from 1 to 99999"}, {"100000", "is not from 1 to 99999"},
    };
    for (const auto& [stage, reason] : refused) {
        const std::string game = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Game() + " --editor ";
        // Both programs take the option and must refuse it alike. A command that begins with
        // "script" goes through Playtest(), which adds the program's path and merges the errors
        // itself; the game's begins with "env" and needs that done here.
        for (const std::string& command : {game + stage, "script --editor " + std::string(stage)}) {
            const CommandResult result =
                command.starts_with("script") ? Playtest(command) : RunCommand(command + " 2>&1");
            EXPECT_NE(result.exitCode, 0) << command;
            EXPECT_THAT(result.output, HasSubstr(reason)) << command;
        }
    }
}

// A journey would play on to stage 16 or stop at stage 10.
TEST_F(Programs, AJourneysLastStageIsADecimalNumber) {
    // The message repeats the argument as it was typed. The upper end is 9999 here, not the
    // editor's 99999.
    const std::pair<const char*, const char*> refused[] = {{"0x10", "0x10 is not a number"},
                                                           {"1.5", "1.5 is not a number"},
                                                           {"0", "0 is not from 1 to 9999"},
                                                           {"10000", "10000 is not from 1 to 9999"}};
    // The folder is no empty one, so that nothing is played should the stage be taken.
    const std::filesystem::path played = folder / "played";
    std::filesystem::create_directories(played / "before");
    for (const auto& [stage, reason] : refused) {
        const CommandResult result =
            Playtest(fmt::format("journey --data-dir '{}' --until {}", played.string(), stage));
        EXPECT_NE(result.exitCode, 0) << stage;
        EXPECT_THAT(result.output, HasSubstr(reason)) << stage;
    }
}

/// Each file of the folder, with its bytes and the time it was last written.
std::map<std::string, std::pair<std::optional<std::string>, std::filesystem::file_time_type>> Contents(
    const std::filesystem::path& folder) {
    // Keyed by name, so the order in which the folder is read does not matter and an added or
    // removed file makes two results differ. The time is kept because a file rewritten with the
    // same bytes would otherwise look untouched. Subfolders are not entered.
    std::map<std::string, std::pair<std::optional<std::string>, std::filesystem::file_time_type>> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents[entry.path().filename()] = {platform::ReadFile(entry.path()), entry.last_write_time()};
    }
    return contents;
}

// Reads the store afresh at each call. Before there is a save it gives the stage of a new
// GameData, so it can be polled while the other program is still starting.
int CurrentStage(const std::filesystem::path& data) {
    const DataApp reader(data);
    return GameData::LoadData().value_or(GameData()).gameInfo.currentStage;
}

TEST_F(Programs, ASecondProgramOnTheSameDataFolderIsRefusedBeforeItWritesAnything) {
    const std::filesystem::path commands = folder / "commands";
    // A pipe with a name lets the test feed the first program line by line and so keep it running,
    // with the folder in use, for as long as needed.
    ASSERT_EQ(mkfifo(commands.c_str(), 0600), 0);
    const std::filesystem::path playtest = platform::ExecutableFolder() / "playtest";
    // Must start before the stream below is opened: opening a named pipe for writing waits until
    // somebody opens it for reading.
    ChildProcess first(
        fmt::format("'{}' script --data-dir {} <{} >/dev/null", playtest.string(), data.string(), commands.string()));
    std::ofstream feed(commands);
    // These are real line breaks, since no printf stands in between. Without the flush the lines
    // would stay in the stream's buffer and the script would wait.
    feed << "settle\npress Accept\nsettle\nautoplay\n" << std::flush;
    // Stage 2 becomes current once the autoplay has won stage 1 and the win is stored.
    ASSERT_TRUE(Eventually([&] { return CurrentStage(data) == 2; }));

    // No further line is fed until the comparison below, so a change in between would come from a
    // refused program.
    const auto before = Contents(data);
    // All three ways into the folder are tried: a script, a journey and the game itself.
    for (const std::string& second :
         {fmt::format("printf 'settle\\n' | '{}' script --data-dir {}", playtest.string(), data.string()),
          fmt::format("'{}' journey --data-dir {} --until 1", playtest.string(), data.string()), Game()}) {
        const CommandResult result = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + second + " 2>&1");
        EXPECT_EQ(result.exitCode, 1) << second;
        EXPECT_THAT(result.output, HasSubstr(data.string() + " is in use by another copy of Threematch")) << second;
    }
    {
        // On a desktop the game says so in a box of its own, and waits for the player.
        const VirtualDisplay display;
        ChildProcess game(Game());
        // The box is recognized by its title in the display's list of windows.
        EXPECT_TRUE(Eventually(
            [] { return RunCommand("xwininfo -root -tree").output.find(R"("Threematch")") != std::string::npos; }));
        // The box would wait for an answer that nobody gives, so the game is killed outright.
        game.Stop(SIGKILL);
    }
    EXPECT_TRUE(Contents(data) == before) << "written by a program that was refused";

    // The first goes on, and all it has done is kept.
    feed << "press Next\nframes 300\nsettle\nautoplay\n";
    // Closing the pipe is the end of the script. Without it the first program would go on waiting
    // for lines, and Wait() with it.
    feed.close();
    EXPECT_EQ(first.Wait(), 0);
    const DataApp reader(data);
    GameData saved = GameData::LoadData().value();
    EXPECT_EQ(saved.gameInfo.currentStage, 3);
    // One clear for each stage shows that the win made after the refusals was added to the earlier
    // one.
    for (const int stage : {1, 2}) EXPECT_EQ(saved.SSD_GetData(stage).m_totalClearCnt, 1) << stage;
}

TEST_F(Programs, AStoreThatCannotBeOpenedIsLeftAsItIsAndReadOnceItCanBe) {
    // Makes a store worth losing: the agreement is accepted and stage 1 is won.
    ASSERT_EQ(Playtest("script --data-dir " + data.string(), "settle\\npress Accept\\nsettle\\nautoplay\\n").exitCode,
              0);
    const std::filesystem::path file = data / "preferences.json";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Even root is then kept out, as a player is from a file that another user owns.
    const std::string kept = geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search " : "";

    // Taken after the permissions were changed, so that only what the programs do can make a
    // difference.
    const auto before = Contents(data);
    for (const std::string& program : {fmt::format("'{}' script --data-dir {} </dev/null",
                                                   (platform::ExecutableFolder() / "playtest").string(), data.string()),
                                       Game()}) {
        // Without a display the game has to print its reason, where the test can read it. The
        // script gets no input, as opening the store alone must stop it.
        const CommandResult result = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + kept + program + " 2>&1");
        EXPECT_EQ(result.exitCode, 1) << program;
        EXPECT_THAT(result.output, HasSubstr(file.string() + ": Permission denied")) << program;
    }
    EXPECT_TRUE(Contents(data) == before) << "the store or the folder has changed";

    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Stage 2 and no agreement window mean that the progress and the acceptance both outlived the
    // two failed launches.
    const CommandResult again = Playtest("script --data-dir " + data.string(), "settle\\nstate\\n");
    EXPECT_THAT(again.output, AllOf(HasSubstr(R"("currentStage":2)"), Not(HasSubstr("agreement_window"))));
}

TEST_F(Programs, AScriptStopsAtTheFirstLineThatCannotBeDone) {
    // Some of these are unknown or malformed commands, others ask for something that is not there
    // at this point, such as a swap with no stage begun.
    for (const char* line : {"press Pause", "frames", "frames -1", "frames 2 3", "dance", "swap 0 0 0 1", "stage 9999",
                             "stage none.txt", "stage /dev/zero"}) {
        // The line under test is the third, as the empty one before it counts too. The state
        // command after it prints gameState, so the absence of that word shows that the script
        // went no further.
        const CommandResult result = Playtest("script", fmt::format("settle\\n\\n{}\\nstate\\n", line));
        EXPECT_EQ(result.exitCode, 1) << line;
        EXPECT_THAT(result.output, AllOf(HasSubstr("line 3"), Not(HasSubstr("gameState"))));
    }
    EXPECT_NE(Playtest("script --size 540").exitCode, 0);
    EXPECT_NE(Playtest("script --now tomorrow").exitCode, 0);
}

TEST_F(Programs, AScriptStartsOnlyAtAMomentThatTheClockCanHold) {
    // The years taken are 1678 to 2261, which are the whole years that fit in 64-bit nanoseconds
    // around 1970. Dates beyond them get one reason, and dates or times that do not exist, such as
    // February 30 or second 60, get the other.
    const std::pair<const char*, const char*> refused[] = {
        {"9999-12-31T00:00:00Z", "holds only the years"},      {"0001-01-01T00:00:00Z", "holds only the years"},
        {"1677-12-31T23:59:59Z", "holds only the years"},      {"2262-01-01T00:00:00Z", "holds only the years"},
        {"2030-02-30T12:00:00Z", "no moment of the calendar"}, {"2030-03-05T12:00:60Z", "no moment of the calendar"},
    };
    for (const auto& [now, reason] : refused) {
        const CommandResult result = Playtest(fmt::format("script --now {}", now), "state\\n");
        EXPECT_NE(result.exitCode, 0) << now;
        EXPECT_THAT(result.output, AllOf(HasSubstr(reason), Not(HasSubstr("gameState")))) << now;
    }
    // The first and last moments taken, played on through the start-up, a stage and a relaunch.
    for (const char* now : {"1678-01-01T00:00:00Z", "2261-12-31T23:59:59Z"}) {
        // A profile for each moment, so that the relaunch finds only what was stored at that same
        // moment.
        const TempDir profile;
        const std::string script = "stage 3\\nautoplay\\nstate\\n";
        const CommandResult first =
            Playtest(fmt::format("script --now {} --data-dir {}", now, profile.Path().string()), script);
        EXPECT_EQ(first.exitCode, 0) << first.output;
        const CommandResult again =
            Playtest(fmt::format("script --now {} --data-dir {}", now, profile.Path().string()), "settle\\nstate\\n");
        EXPECT_EQ(again.exitCode, 0) << again.output;
        EXPECT_THAT(again.output, HasSubstr(R"("gameState":"WorldMap")")) << now;
    }
}

TEST_F(Programs, AScriptPlaysAStageFileTheSameWithAndWithoutScreenshots) {
    // The blank in the name is deliberate: the stage command has to take a path that contains one.
    const std::string file = folder / "my stage.txt";
    // Swapping cells 3 and 2 of the top row turns "R R G R" into "R R R G", a match that spends
    // one move.
    DataManager::SaveToFile(file, playtest::StageFromRows({"R R G R", "B Y P O", "Y P O B"}));
    // The extra line comes once before the swap and once 25 frames into it. An empty one leaves a
    // blank line, so both scripts have the same number of lines.
    const auto play = [&](const std::string& between) {
        return Playtest(
            "script --seed 7",
            fmt::format("stage {0}\\n{1}\\nswap 3 0 2 0\\nframes 25\\n{1}\\nsettle\\nstate\\n", file, between));
    };
    const CommandResult plain = play("");
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_THAT(
        plain.output,
        AllOf(HasSubstr(R"("gameState":"ThreeMatch","matchState":"Playing","step":"Wait","stage":1,"moves":29)"),
              HasSubstr(R"("missions":[{"kind":"Orange","count":)"),
              HasSubstr(R"("layers":[{"type":"Default_Empty","defence":-1}])"),
              HasSubstr(R"({"item":"None","color":"None",)")));
    // The whole output must agree, so taking a picture in the middle of a move may neither shift
    // the play nor print anything.
    EXPECT_EQ(play("shot " + (folder / "shot.png").string()).output, plain.output);
    EXPECT_EQ(platform::LoadPng(folder / "shot.png").height, 960);
}

TEST_F(Programs, TheBotPrintsALineForEachStageAndNamesTheSeedOfAFault) {
    const CommandResult sound = Playtest("bot --stages 1-2 --runs 2 --jobs 2");
    EXPECT_EQ(sound.exitCode, 0);
    // Wins may be 0 to 2, as the bot need not win its two runs, and the frames and seconds are
    // free. Stalls and violations must be 0.
    const std::string rest = R"(,"runs":2,"wins":[0-2],"stalls":0,"violations":0,"frames":\d+,"seconds":[\d.]+\}\n)";
    // regex_match covers the whole output, so there may be no other line, and stage 1 must come
    // before stage 2 although two jobs share the work.
    EXPECT_TRUE(std::regex_match(sound.output, std::regex(R"(\{"stage":1)" + rest + R"(\{"stage":2)" + rest)))
        << sound.output;

    // A stage that does not exist counts as a stall, and the message carries the seed with which
    // the run can be repeated.
    const CommandResult missing = Playtest("bot --stages 9999 --runs 1 --seed 41");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.output, AllOf(HasSubstr("stage 9999, seed 41"), HasSubstr(R"("stalls":1)")));
}

TEST_F(Programs, TheMonkeyFindsNoFaultOnItsWayThroughTheGame) {
    const CommandResult result = Playtest("monkey --minutes 20");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // A monkey stuck on one screen would find no fault either, so the output must also name the
    // places it should have reached.
    for (const char* screen : {"WorldMap", "ThreeMatch", "pause_window", "game_result_window", "shop_window"}) {
        EXPECT_THAT(result.output, HasSubstr(screen));
    }
}

TEST_F(Programs, AutoplayEndsInAWindowEvenFromTheFirstLaunch) {
    const CommandResult result = Playtest("script", "settle\\npress Accept\\nsettle\\nautoplay\\nstate\\n");
    EXPECT_EQ(result.exitCode, 0);
    // The closing bracket right after the name means that no other window is open.
    EXPECT_THAT(result.output, HasSubstr(R"("windows":["game_result_window"])"));
}

TEST_F(Programs, CheckNamesTheFileTheKeyAndTheCell) {
    Stage stage;
    // A full floor in every cell is the base from which the unsound stages below depart.
    stage.panels.assign(MatchDefine::kCellCount, Pannels{{{PanelType::Default_Full, -1}}});
    stage.appearColor.flip();
    stage.limit_Move = 20;
    stage.scoreStar1 = stage.scoreStar2 = stage.scoreStar3 = 1000;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 10}};
    const std::string sound = folder / "sound.txt";
    const std::string broken = folder / "broken.txt";
    const std::string offBoard = folder / "off-board.txt";
    const std::string garbled = folder / "garbled.txt";
    // Saved before the edits that follow, as the same object is changed later.
    DataManager::SaveToFile(sound, stage);
    // Copied before the item is spoilt, so that one file has only faults of panels and the other
    // only one of items.
    Stage bare = stage;
    bare.panels[40].listinfo.clear();
    // Cell 40 has just lost its layers, and so its floor. Here a Jam is laid over an empty cell,
    // which is a different complaint.
    bare.panels[0].listinfo = {{PanelType::Default_Empty, -1}, {PanelType::Jam, -1}};
    DataManager::SaveToFile(offBoard, bare);
    // The board is 9 cells wide, so cell 12 is reported as x 3, y 1 (9 + 3), and cell 40 above as
    // x 4, y 4 (36 + 4).
    stage.items[12] = static_cast<ItemType>(999);
    DataManager::SaveToFile(broken, stage);
    std::ofstream(garbled) << "{\"items\":";

    const CommandResult passed = Playtest("check " + sound);
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
    // The sound file comes after several bad ones and must still be reported as ok, so a failure
    // may not end the run. /dev/zero never ends when read and has to be refused by its kind.
    const CommandResult failed =
        Playtest(fmt::format("check {} missing.txt {} {} {} /dev/zero", garbled, broken, offBoard, sound));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.output, AllOf(HasSubstr(garbled + ": "), HasSubstr("missing.txt: "),
                                     HasSubstr(broken + ": items, cell 12 (x 3, y 1)"), HasSubstr(sound + ": ok"),
                                     HasSubstr(offBoard + ": panels, cell 40 (x 4, y 4): has no floor"),
                                     HasSubstr(offBoard + ": panels, cell 0 (x 0, y 0): holds Jam on a hole"),
                                     HasSubstr("/dev/zero: is not a regular file")));
}

}  // namespace
