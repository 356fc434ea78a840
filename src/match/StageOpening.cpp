#include "match/StageOpening.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace {

constexpr int kCells = MatchDefine::kCellCount;

/// A piece that fires when it is swapped with any other.
bool StrikesOnSwap(ItemType type) {
    return type == ItemType::Rainbow || type == ItemType::Ghost;
}

/// A piece that fires a combination when it is swapped with another of these.
bool Combines(ItemType type) {
    return (type >= ItemType::Butterfly && type <= ItemType::Rainbow) || type == ItemType::Ghost;
}

/// The opening board as the move search sees it, whatever colours the shuffle gives its plain pieces. The others keep
/// the colours that the stage gave them, or that were drawn for them once: `isLucky` takes those to be whatever helps.
class OpeningBoard {
public:
    OpeningBoard(const Stage& stage, bool isLucky) : m_stage(stage), m_isLucky(isLucky) {
        for (int cell = 0; cell < kCells; ++cell) m_room[cell] = RoomOfCell(cell);
    }

    bool HasMove() const {
        for (int cell = 0; cell < kCells; ++cell) {
            for (const Step side : kSides) {
                if (IsMove(cell, side)) return true;
            }
        }
        return false;
    }

private:
    struct Step {
        int x = 0;
        int y = 0;
    };
    static constexpr std::array<Step, 4> kSides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

    PieceRoom RoomOfCell(int cell) const {
        if (m_stage.items[cell] == ItemType::None) return PieceRoom::None;
        PieceRoom room = PieceRoom::Free;
        for (const PanelData& layer : m_stage.panels[cell].listinfo) room = std::min(room, RoomFor(layer.paneltype));
        return room;
    }

    /// -1 off the grid.
    static int Beside(int cell, Step step, int times = 1) {
        const int x = cell % MatchDefine::MaxX + step.x * times;
        const int y = cell / MatchDefine::MaxX + step.y * times;
        if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return -1;
        return x + MatchDefine::MaxX * y;
    }

    bool CanSwap(int cell) const {
        if (cell < 0 || m_room[cell] != PieceRoom::Free) return false;
        const ItemType type = m_stage.items[cell];
        return type != ItemType::BonusCross && type != ItemType::BonusBomb;
    }

    bool CanMatch(int cell) const {
        return cell >= 0 && m_room[cell] >= PieceRoom::Caged && IsColoured(m_stage.items[cell]);
    }

    /// Whether the pieces of these cells can be of one colour, once the shuffle has recoloured the plain ones.
    bool CanAgree(std::initializer_list<int> cells) const {
        std::optional<ColorType> own;
        int drawn = 0;
        for (const int cell : cells) {
            if (m_stage.items[cell] == ItemType::Normal) continue;
            const ColorType colour = m_stage.colors[cell];
            if (colour < ColorType::RED || colour > ColorType::ORANGE) {
                drawn += !m_isLucky;
            } else if (own && *own != colour) {
                return false;
            } else {
                own = colour;
            }
        }
        return drawn + own.has_value() <= 1;
    }

    /// The piece of `cell` swapped into its neighbour on `side`.
    bool IsMove(int cell, Step side) const {
        const int target = Beside(cell, side);
        if (!CanSwap(cell) || !CanSwap(target)) return false;
        const ItemType mine = m_stage.items[cell], theirs = m_stage.items[target];
        if (StrikesOnSwap(mine) || StrikesOnSwap(theirs) || (Combines(mine) && Combines(theirs))) return true;
        if (!IsColoured(mine)) return false;

        const Step across{side.y, side.x};
        const auto matches = [&](Step step, int first, int second) {
            const int one = Beside(target, step, first), other = Beside(target, step, second);
            return CanMatch(one) && CanMatch(other) && CanAgree({cell, one, other});
        };
        return matches(side, 1, 2) || matches(across, -1, 1) || matches(across, 1, 2) || matches(across, -1, -2);
    }

    const Stage& m_stage;
    bool m_isLucky = true;
    std::array<PieceRoom, kCells> m_room{};
};

}  // namespace

PieceRoom RoomFor(PanelType type) {
    using enum PanelType;
    switch (type) {
        case Default_Full:
        case ConveyerBelt:
        case Warp_In:
        case Warp_Out:
        case FoodArrive:
        case JellyBearStart:
        case Jam:
        case Wafer_floor:
        case Stele_Hide:
        case Stele:
        case MagicColor: return PieceRoom::Free;
        case Lolly_Cage: return PieceRoom::Caged;
        case Ice_Cage:
        case Bottle_Cage: return PieceRoom::Held;
        default: return PieceRoom::None;
    }
}

bool HasPossibleMove(const Stage& stage) {
    return OpeningBoard(stage, true).HasMove();
}

bool HasSureMove(const Stage& stage) {
    return OpeningBoard(stage, false).HasMove();
}
