#include "editor/Shapes.h"

#include "frame/data/Json.h"

namespace {

/// The four parts of a block are numbered on from the top left one, row by row.
std::optional<int> FirstPartOf(PanelType type) {
    for (const PanelType first : {PanelType::Cake_A, PanelType::JewelTree_A}) {
        const int number = static_cast<int>(first);
        if (type >= first && type < PanelType{number + 4}) return number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Point> QuarterOf(PanelType type) {
    const std::optional<int> first = FirstPartOf(type);
    if (!first) return std::nullopt;
    const int part = static_cast<int>(type) - *first;
    return Point{part % 2, part / 2};
}

PanelType PartAt(PanelType anyPart, Point quarter) {
    return PanelType{FirstPartOf(anyPart).value() + quarter.x + 2 * quarter.y};
}

Point SteleSize(int defence) {
    constexpr Point kSizes[] = {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
    return defence >= 1 && defence <= std::ssize(kSizes) ? kSizes[defence - 1] : Point{};
}

std::optional<ConveyerBeltInfo> ReadBelt(const PanelData& layer) {
    try {
        const auto belt = json::Read<ConveyerBeltInfo>(layer.addData);
        if (IsDefined(belt.Type) && IsDefined(belt.Dir_In) && IsDefined(belt.Dir_Out)) return belt;
    } catch (const json::Error&) {
        // Saving the stage tells the designer what is wrong with it.
    }
    return std::nullopt;
}
