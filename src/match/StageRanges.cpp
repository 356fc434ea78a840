#include "match/StageRanges.h"

#include <fmt/format.h>

namespace {

/// A layer that takes no hits is written with the defence -1, or 0 where the key is left out.
constexpr Range kNoHits{-1, 0};

}  // namespace

std::string Range::Say() const {
    return least == most ? fmt::format("{}", least) : fmt::format("{} to {}", least, most);
}

std::optional<Range> HitsOf(PanelType type) {
    using enum PanelType;
    switch (type) {
        case Bread_Block: return Range{1, 5};
        case Lolly_Cage:
        case Ice_Cage:
        case Bottle_Cage:
        case Wafer_floor:
        case IceCream_Block:
        case S_Tree:
        case Stele_Hide: return Range{1, 3};
        // A quarter of 3 shows its two bites before it goes; tougher ones go on taking hits while the blast winds up.
        case Cake_A:
        case Cake_B:
        case Cake_C:
        case Cake_D: return Range{1, 9};
        // A tree is never worn down: its one picture fills with jewels.
        case JewelTree_A:
        case JewelTree_B:
        case JewelTree_C:
        case JewelTree_D: return Range{1, 1};
        // The floor is never hit. Its defence picks its picture: below 0 a checkered one, 0 to 2 a picture of its
        // own, and past those the picture stays as it was.
        case Default_Full:
        case Cracker:
        case Ring:
        case Stele: return std::nullopt;
        default: return kNoHits;
    }
}
