#include "match/StageRanges.h"

#include <fmt/format.h>

namespace {

/// A layer that takes no hits is written with the defence -1, or 0 where the key is left out.
constexpr Range kNoHits{-1, 0};

/// Moves between two spawns or growths: a stage has no more moves than this.
constexpr Range kInterval{0, kMoves.most};
/// Pieces on the board, or spawned in one turn: there are 81 cells.
constexpr Range kPieces{0, MatchDefine::kCellCount};

constexpr NumberRule kNumberRules[] = {
    {"limit_Move", &Stage::limit_Move, kMoves},
    {"food_MaxExist", &Stage::food_MaxExist, kPieces},
    {"food_Interval", &Stage::food_Interval, kInterval},
    {"food_SpawnCnt", &Stage::food_SpawnCnt, kPieces},
    {"Spiral_MinExist", &Stage::Spiral_MinExist, kPieces},
    {"Spiral_MaxExist", &Stage::Spiral_MaxExist, kPieces},
    {"Spiral_Interval", &Stage::Spiral_Interval, kInterval},
    {"Spiral_SpawnCnt", &Stage::Spiral_SpawnCnt, kPieces},
    {"Donut_MinExist", &Stage::Donut_MinExist, kPieces},
    {"Donut_MaxExist", &Stage::Donut_MaxExist, kPieces},
    {"Donut_Interval", &Stage::Donut_Interval, kInterval},
    {"Donut_SpawnCnt", &Stage::Donut_SpawnCnt, kPieces},
    {"TimeBomb_MinExist", &Stage::TimeBomb_MinExist, kPieces},
    {"TimeBomb_MaxExist", &Stage::TimeBomb_MaxExist, kPieces},
    {"TimeBomb_Interval", &Stage::TimeBomb_Interval, kInterval},
    {"TimeBomb_SpawnCnt", &Stage::TimeBomb_SpawnCnt, kPieces},
    // A bomb that starts at 0 goes off before the first move; its face has room for two digits.
    {"TimeBomb_FirstCount", &Stage::TimeBomb_FirstCount, {1, 99}},
    {"Bear_MaxExist", &Stage::Bear_MaxExist, kPieces},
    {"Bear_Interval", &Stage::Bear_Interval, kInterval},
    {"Bear_SpawnCnt", &Stage::Bear_SpawnCnt, kPieces},
    // Ice cream grows after this many moves; 0 would be never.
    {"IceCream_Interval", &Stage::IceCream_Interval, {1, kMoves.most}},
    {"IceCreamCreator_Interval", &Stage::IceCreamCreator_Interval, {1, kMoves.most}},
    {"Mystery_MinExist", &Stage::Mystery_MinExist, kPieces},
    {"Mystery_MaxExist", &Stage::Mystery_MaxExist, kPieces},
    {"Mystery_Interval", &Stage::Mystery_Interval, kInterval},
    {"Mystery_SpawnCnt", &Stage::Mystery_SpawnCnt, kPieces},
    {"Chameleon_MinExist", &Stage::Chameleon_MinExist, kPieces},
    {"Chameleon_MaxExist", &Stage::Chameleon_MaxExist, kPieces},
    {"Chameleon_Interval", &Stage::Chameleon_Interval, kInterval},
    {"Chameleon_SpawnCnt", &Stage::Chameleon_SpawnCnt, kPieces},
    {"Key_MinExist", &Stage::Key_MinExist, kPieces},
    {"Key_MaxExist", &Stage::Key_MaxExist, kPieces},
    {"Key_Interval", &Stage::Key_Interval, kInterval},
    {"Key_SpawnCnt", &Stage::Key_SpawnCnt, kPieces},
};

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
        // The floor's defence picks its picture: -1 a checkered one, 0 to 2 a picture of its own.
        case Default_Full: return Range{-1, 2};
        case Cracker:
        case Ring:
        case Stele: return std::nullopt;
        default: return kNoHits;
    }
}

std::span<const NumberRule> NumberRules() {
    return kNumberRules;
}
