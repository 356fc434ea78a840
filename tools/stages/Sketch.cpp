/*
 * Reads sketches in two steps. ReadSketches first sorts the lines under their stage numbers, then
 * expands each sketch: the board is drawn, default rules are set, the sketch's own rules are
 * applied and the layers finished. Parse does the matching of words, and its exceptions are caught
 * at the end to add the stage number.
 */
#include "stages/Sketch.h"

#include <istream>
#include <iterator>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "stages/SketchBoard.h"
#include "stages/SketchRules.h"
#include "stages/SketchShapes.h"

namespace stages {
namespace {

/// The lines that follow a "stage" line.
struct Sketch {
    std::vector<Words> rules;
    Drawing drawing;
    bool isInBoard = false;

    void Add(const std::string& first, const Words& rest) {
        // After "board" every line is a row, even one that begins with "key" or "flow", so those
        // must come before it.
        if (isInBoard) {
            drawing.rows.push_back(rest);
            drawing.rows.back().insert(drawing.rows.back().begin(), first);
        } else if (first == "board") {
            isInBoard = true;
            drawing.mirrors = rest;
        } else if (first == "key") {
            // The entry "A=+Jam" makes 'A' stand for "+Jam".
            for (const std::string& entry : rest) drawing.key[entry.front()] = Parse(entry, ".=(.+)")[1];
        } else if (first == "flow") {
            drawing.flow = Parse(rest.empty() ? "" : rest.front(), "[v^<>]").front().front();
        } else {
            rules.push_back(rest);
            rules.back().insert(rules.back().begin(), first);
        }
    }

    Stage Expand() const {
        Stage stage = DrawBoard(drawing);
        SetDefaultRules(stage);
        // Rules run in the order written, over the defaults, and the goals are checked only after
        // the last one.
        for (const Words& rule : rules) ApplyRule(stage, rule.front(), {rule.begin() + 1, rule.end()});
        if (stage.missionInfo.empty()) throw std::invalid_argument("it has no goal");
        FinishLayers(stage);
        return stage;
    }
};

}  // namespace

Words Parse(const std::string& word, const std::string& pattern) {
    std::smatch groups;
    if (!std::regex_match(word, groups, std::regex(pattern)))
        throw std::invalid_argument(fmt::format("cannot read \"{}\"", word));
    return {groups.begin(), groups.end()};
}

StageSet ReadSketches(std::istream& input) {
    std::map<int, Sketch> sketches;
    StageSet set;
    // Stays 0 until the first "stage" line. It is declared outside the try so that the handler can
    // name the stage being read or expanded.
    int number = 0;
    try {
        for (std::string line; std::getline(input, line);) {
            std::istringstream words(line.substr(0, line.find("//")));
            std::string first;
            if (!(words >> first)) continue;
            const Words rest(std::istream_iterator<std::string>(words), {});
            if (first == "stage" && !rest.empty()) {
                // The pattern admits 1 to 9999, so std::stoi cannot overflow.
                number = std::stoi(Parse(rest.front(), R"([1-9]\d{0,3})").front());
                if (!sketches.try_emplace(number).second) throw std::invalid_argument("it is drawn twice");
            } else if (number == 0) {
                throw std::invalid_argument("a sketch begins with \"stage NUMBER\"");
            } else {
                sketches[number].Add(first, rest);
            }
        }
        for (const auto& [drawn, sketch] : sketches) {
            // Reading left the number at the last stage of the file; a fault found here belongs to
            // this one.
            number = drawn;
            set[number] = sketch.Expand();
        }
    } catch (const std::invalid_argument& fault) {
        throw std::invalid_argument(fmt::format("stage {}: {}", number, fault.what()));
    }
    return set;
}

}  // namespace stages
