/*
 * Builds the chart as SVG text in a single pass over the report. Each line of JSON adds a bar to
 * one path and a point to the target line, and the axes are put beneath both. X and Y turn stage
 * numbers and rates into pixels for all parts, so these stay aligned.
 */
#include "stages/Plot.h"

#include <istream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "stages/Tune.h"

namespace stages {
namespace {

// Pixels.
constexpr double kMargin = 50;
constexpr double kWidth = 1200;
constexpr double kHeight = 300;

constexpr int kStagesPerMark = 25;
constexpr int kPercentPerMark = 25;

double X(int stage) {
    return kMargin + kWidth * stage / kStageCount;
}

// SVG counts y downwards, so the rate is flipped: 1 lies at 50, 0.5 at 200 and 0 at 350.
double Y(double rate) {
    return kMargin + kHeight * (1 - rate);
}

std::string Label(double x, double y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string Axes() {
    std::string axes = Label(X(0), Y(1) - 20, "start", "The bot's win rate by stage (bars) and its target (line)");
    for (int percent = 0; percent <= 100; percent += kPercentPerMark) {
        const double y = Y(percent / 100.0);
        axes += fmt::format("<path d='M{} {}h{}' stroke='#ddd'/>\n", X(0), y, kWidth);
        // The 4 pixels lower the text's baseline, so that the label sits level with its grid line.
        axes += Label(X(0) - 6, y + 4, "end", fmt::format("{} %", percent));
    }
    for (int stage = kStagesPerMark; stage <= kStageCount; stage += kStagesPerMark)
        axes += Label(X(stage), Y(0) + 20, "middle", std::to_string(stage));
    return axes;
}

}  // namespace

std::string PlotWinRates(std::istream& botReport) {
    std::string bars;
    std::string target;
    for (std::string line; std::getline(botReport, line);) {
        const nlohmann::json result = nlohmann::json::parse(line);
        const int stage = result.at("stage");
        const double rate = result.at("wins").get<double>() / result.at("runs").get<double>();
        // Each M starts a new stroke, so one path element holds all the bars.
        bars += fmt::format("M{} {}V{:.0f}", X(stage), Y(0), Y(rate));
        // Points are joined in the order of the report, so its lines must come in stage order.
        target += fmt::format("{},{:.0f} ", X(stage), Y(TargetWinRate(stage)));
    }
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' font-size='13'>\n"
        "<rect width='100%' height='100%' fill='white'/>\n{}"
        "<path d='{}' stroke='#6db8ee' stroke-width='3'/>\n"
        "<polyline points='{}' fill='none' stroke='#c2357a'/>\n</svg>\n",
        kWidth + 2 * kMargin, kHeight + 2 * kMargin, Axes(), bars, target);
}

}  // namespace stages
