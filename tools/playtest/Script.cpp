/*
 * Drives a running game from text, one command a line, and writes replies to a stream. Each line
 * gets its own word stream: the first word picks the command, and the rest is read through a
 * wrapper that rejects missing or surplus words. Every check throws, and the loop over the lines
 * turns the exception into one that names the line, which ends the script.
 */
#include "playtest/Script.h"

#include <sstream>

#include <fmt/format.h>

#include "frame/Numbers.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/StageFiles.h"

namespace playtest {
namespace {

/// What follows a command on its line.
class Arguments {
public:
    explicit Arguments(std::istream& words) : m_words(words) {}

    /// That many numbers of 0 or more, and nothing else.
    std::vector<int> Numbers(std::size_t count) {
        std::vector<int> numbers(count);
        for (int& number : numbers) {
            if (!(m_words >> number) || number < 0) throw Failure(fmt::format("expected {} whole number(s)", count));
        }
        // Reading an int stops at the first character that does not fit, so "3.5" gives 3 and
        // leaves ".5", which is refused here.
        None();
        return numbers;
    }
    /// The rest of the line, which may hold spaces.
    std::string Text() {
        std::string text;
        if (!std::getline(m_words >> std::ws, text)) throw Failure("expected a name");
        // The text begins with a non-blank, so a last one is always found; its index plus 1 is the
        // length to keep. "a b \r" becomes "a b".
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }
    void None() {
        if (std::string extra; m_words >> extra) throw Failure("too many arguments");
    }

private:
    // Held by reference, so a copy of this object reads on from the same position.
    std::istream& m_words;
};

void StartStage(Driver& driver, const std::string& numberOrFile) {
    if (const std::optional<int> number = ParseNumber<int>(numberOrFile)) {
        driver.StartStage(*number);
        return;
    }
    // The game would only show its notice; this says what is wrong. The weight tables are read once it has started.
    const Stage stage = ReadStageFile(numberOrFile);
    driver.FinishStartUp();
    ValidateAsChecked(stage, numberOrFile);
    driver.StartStage(stage);
}

void RunCommand(Driver& driver, const std::string& command, Arguments arguments, std::ostream& output) {
    static const std::map<std::string_view, void (Driver::*)()> kWithoutArguments = {
        {"back", &Driver::Back},
        {"background", &Driver::Background},
        {"foreground", &Driver::Foreground},
        {"settle", &Driver::Settle},
    };

    // Tested before the check for a quit game, so the state can still be asked for afterwards.
    if (command == "state") {
        arguments.None();
        output << driver.State() << std::endl;
    } else if (driver.App().HasQuit()) {
        throw Failure("the game has quit");
    } else if (const auto plain = kWithoutArguments.find(command); plain != kWithoutArguments.end()) {
        // Checked before the call, so a line with surplus words leaves the game untouched.
        arguments.None();
        (driver.*plain->second)();
    } else if (command == "autoplay") {
        arguments.None();
        Bot(driver, driver.App().GetHost().seed).PlayUntilDecided();
        driver.Settle();
    } else if (command == "frames") {
        driver.Frames(arguments.Numbers(1)[0]);
    } else if (command == "stage") {
        StartStage(driver, arguments.Text());
    } else if (command == "swap") {
        const std::vector<int> cells = arguments.Numbers(4);
        driver.Swap(cells[0], cells[1], cells[2], cells[3]);
    } else if (command == "tap") {
        const std::vector<int> cell = arguments.Numbers(2);
        driver.Tap(cell[0], cell[1]);
    } else if (command == "press") {
        driver.Press(arguments.Text());
    } else if (command == "shot") {
        driver.Screenshot(arguments.Text());
    } else {
        throw Failure("unknown command");
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string command;
        // Skipped lines still count, which keeps the reported number equal to the line's place in
        // the script.
        if (!(words >> command) || command.starts_with('#')) continue;
        try {
            RunCommand(driver, command, Arguments(words), output);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

}  // namespace playtest
