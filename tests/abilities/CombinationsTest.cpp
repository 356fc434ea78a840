/*
 * Checks what special pieces do when they burst alone or are combined: which cells burst, when,
 * and what the goals count. The table kCases feeds one test that plays each row at two places on
 * the board and, for pairs, with either piece dragged. The other tests cover which pairs are
 * accepted, partners without an ability, and abilities disturbed by a vanished piece, a new stage
 * or emptied cells. Each starts from a still board through StartStill, so that bursts come from
 * the ability under test alone.
 */
#include <cmath>
#include <map>

#include "abilities/StillBoard.h"
#include "match/pieces/RainbowItem.h"

namespace {

using enum ItemType;
using Kind = MissionKind;

// What an ability reaches, by the distances of a cell from where it goes off.
using Shape = bool (*)(int dx, int dy);
// clang-format off
bool Nothing(int, int)          { return false; }
bool Spot(int dx, int dy)       { return dx == 0 && dy == 0; }
bool Row(int, int dy)           { return dy == 0; }
bool Column(int dx, int)        { return dx == 0; }
bool Plus(int dx, int dy)       { return dx == 0 || dy == 0; }
// Check passes absolute distances, so this one equality covers both diagonals.
bool Diagonals(int dx, int dy)  { return dx == dy; }
bool Star(int dx, int dy)       { return Plus(dx, dy) || dx == dy; }
// Three rows and three columns.
bool WidePlus(int dx, int dy)   { return dx <= 1 || dy <= 1; }
// Both diagonals, each widened by one cell to either side along the row.
bool WideCross(int dx, int dy)  { return std::abs(dx - dy) <= 1; }
// 13 cells when no edge cuts it.
bool Diamond(int dx, int dy)    { return dx + dy <= 2; }
bool Sides(int dx, int dy)      { return dx + dy <= 1; }
// The centre and its four diagonal neighbours.
bool Corners(int dx, int dy)    { return dx == dy && dx <= 1; }
// 49 cells in the open; with its centre in the corner {0, 0} only 4 x 4 = 16 are left.
bool Square7(int dx, int dy)    { return dx <= 3 && dy <= 3; }
bool Everything(int, int)       { return true; }
// clang-format on

/// The one red plain piece. The butterflies' goal asks for it, and the rainbows strike or convert it.
constexpr Point kMark{6, 2};
/// A conversion's hop takes a frame or 0.4 s, at random.
constexpr double kConversion = -1;

// One row of the table. The reached cells are the union of `atCentre` about the target cell,
// `atMark` about kMark, and the cell the drag began in. A kind listed in `counted` with 0 is a
// claim too: that goal must not move.
struct Case {
    ItemType accepting;
    ItemType partner;  ///< `None`: the piece bursts alone.
    Shape atCentre;
    Shape atMark;
    double completion;  ///< Seconds.
    std::map<Kind, int> counted;
    // Cells burst at unpredictable places beyond the shapes, so only their number can be checked.
    int randomCells = 0;
};

// For example, Bomb with Line_X clears three rows and three columns, is complete after 0.7 s, and
// counts once each for Bomb, Bomb_Line and Line. Nothing is expected around the mark.
const Case kCases[] = {
    {Line_X, None, Row, Nothing, 0, {{Kind::Line, 1}, {Kind::Line_Line, 0}}},
    {Line_Y, None, Column, Nothing, 0, {{Kind::Line, 1}}},
    {Line_C, None, Diagonals, Nothing, 0, {{Kind::Cross, 1}, {Kind::Line, 0}}},
    {Bomb, None, Diamond, Nothing, 0.6, {{Kind::Bomb, 1}}},
    {Butterfly, None, Spot, Spot, 0, {{Kind::Red, 1}}},
    {Rainbow, None, Spot, Spot, 1.7, {{Kind::Rainbow, 1}, {Kind::Red, 1}}},
    {BonusCross, None, Corners, Nothing, 0, {{Kind::Cross, 0}}},
    {BonusBomb, None, Sides, Nothing, 0.3, {{Kind::Bomb, 0}}},

    {Butterfly, Butterfly, Spot, Spot, 0.7, {{Kind::Red, 1}}, 2},
    {Line_X, Butterfly, Spot, Row, 0.7, {{Kind::Line, 1}, {Kind::Line_Line, 0}}},
    {Line_Y, Butterfly, Spot, Column, 0.7, {{Kind::Line, 1}}},
    {Line_C, Butterfly, Spot, Diagonals, 0.7, {{Kind::Cross, 1}, {Kind::Cross_Line, 0}}},
    {Bomb, Butterfly, Spot, Diamond, 0.7, {{Kind::Bomb, 1}}},
    {Line_X, Line_X, Plus, Nothing, 0.4, {{Kind::Line, 2}, {Kind::Line_Line, 1}}},
    {Line_X, Line_Y, Plus, Nothing, 0.4, {{Kind::Line, 2}, {Kind::Line_Line, 1}}},
    {Line_Y, Line_Y, Plus, Nothing, 0.4, {{Kind::Line, 2}, {Kind::Line_Line, 1}}},
    {Line_C, Line_X, Star, Nothing, 0.4, {{Kind::Cross, 1}, {Kind::Cross_Line, 1}, {Kind::Line, 1}}},
    {Line_C, Line_Y, Star, Nothing, 0.4, {{Kind::Cross, 1}, {Kind::Cross_Line, 1}, {Kind::Line_Line, 0}}},
    {Line_C, Line_C, Star, Nothing, 0.4, {{Kind::Cross, 2}, {Kind::Cross_Cross, 1}, {Kind::Cross_Line, 0}}},
    {Bomb, Line_X, WidePlus, Nothing, 0.7, {{Kind::Bomb, 1}, {Kind::Bomb_Line, 1}, {Kind::Line, 1}}},
    {Bomb, Line_Y, WidePlus, Nothing, 0.7, {{Kind::Bomb, 1}, {Kind::Bomb_Line, 1}, {Kind::Line, 1}}},
    {Bomb, Line_C, WideCross, Nothing, 0.7, {{Kind::Bomb, 1}, {Kind::Bomb_Cross, 1}, {Kind::Cross, 1}}},
    {Bomb, Bomb, Square7, Nothing, 0.9, {{Kind::Bomb, 2}, {Kind::Bomb_Bomb, 1}}},
    {Rainbow, Normal, Spot, Spot, 1.7, {{Kind::Rainbow, 1}, {Kind::Red, 2}}},
    {Rainbow, Rainbow, Everything, Nothing, 0.9, {{Kind::Rainbow, 2}, {Kind::Rainbow_Rainbow, 1}}},
    // The converted piece counts as its new kind; the partner does not.
    {Rainbow, Butterfly, Spot, Spot, kConversion, {{Kind::Rainbow, 1}, {Kind::Red, 1}}, 2},
    {Rainbow, Line_X, Row, Row, kConversion, {{Kind::Rainbow, 1}, {Kind::Rainbow_Line, 1}, {Kind::Line, 1}}},
    {Rainbow, Line_Y, Column, Row, kConversion, {{Kind::Rainbow, 1}, {Kind::Rainbow_Line, 1}, {Kind::Line, 1}}},
    {Rainbow, Line_C, Diagonals, Diagonals, kConversion, {{Kind::Rainbow_Cross, 1}, {Kind::Cross, 1}}},
    {Rainbow, Bomb, Diamond, Diamond, kConversion, {{Kind::Rainbow_Bomb, 1}, {Kind::Bomb, 1}}},
};

class CombinationsTest : public StillBoardTest {
protected:
    /// The piece at `from`, if the case has two, is dragged onto that at `centre`.
    void Check(const Case& test, Point from, Point centre, bool dragsAccepting) {
        // Red is always a goal, since the butterflies fly to what a goal asks for. The loop skips
        // it so that it is not listed twice.
        std::vector goals{Kind::Red};
        for (const auto& [kind, count] : test.counted) {
            if (kind != Kind::Red) goals.push_back(kind);
        }
        StartStill(goals);
        Match().m_AppearColor = {ColorType::RED};
        Put(kMark, Normal);
        const Point accepting = dragsAccepting ? from : centre;
        Put(accepting, test.accepting);
        if (test.partner == None) {
            // With no drag, the starting cell must not add a cell of its own to isReached.
            from = centre;
            Burst(centre);
        } else {
            Put(dragsAccepting ? centre : from, test.partner);
            Combine(from, centre);
        }

        // A rainbow may turn the mark into a line of either direction, whichever its partner was.
        // The table says Row, and this becomes Column if the piece is seen to be a Line_Y. It has
        // to be watched frame by frame, because the piece is gone once it bursts.
        Shape atMark = test.atMark;
        const double seconds = SecondsUntil([&] {
            const Item* converted = Cell(kMark.x, kMark.y).m_item;
            if (converted && converted->m_ItemType == Line_Y) atMark = Column;
            return HasBurst(accepting);
        });
        if (test.completion == kConversion) {
            // The two times lie 0.4 s apart, for the short and the long hop.
            EXPECT_THAT(seconds, testing::AnyOf(testing::DoubleNear(1.32, 0.05), testing::DoubleNear(1.72, 0.05)));
        } else {
            EXPECT_NEAR(seconds, test.completion, 0.02);
        }
        ExpectReleased();

        const auto isReached = [&](Point at) {
            return at == from || test.atCentre(std::abs(at.x - centre.x), std::abs(at.y - centre.y)) ||
                   atMark(std::abs(at.x - kMark.x), std::abs(at.y - kMark.y));
        };
        // Without random cells the two maps must agree exactly. With them, bursts outside the
        // shapes are left out here, and the count below accounts for them.
        EXPECT_EQ(Map([&](Point at) { return HasBurst(at) && (isReached(at) || test.randomCells == 0); }),
                  Map(isReached));
        // Two butterflies burst the starting cell, the centre and the mark, and with 2 random
        // cells that makes 5. A random cell that fell on one of the three would fail here.
        EXPECT_EQ(Count(HasBurst), Count(isReached) + test.randomCells);
        for (const auto& [kind, count] : test.counted) {
            const auto slot = std::ranges::find(goals, kind) - goals.begin();
            // The goals count down from kGoalCount in the order given to StartStill, so the
            // difference is what was counted.
            EXPECT_EQ(kGoalCount - GoalsLeft()[slot], count) << EnumName(kind);
        }
        // Static, so a count left over would carry into the next case.
        EXPECT_EQ(RainbowItem::m_BurstCount, 0);
    }
};

TEST_F(CombinationsTest, EveryPieceAndPairReachesItsCellsOnTimeAndCounts) {
    for (const Case& test : kCases) {
        // First a sideways drag in the open, then an upright one into the corner, where the edges
        // cut the shapes.
        for (const auto& [from, centre] : {std::pair<Point, Point>{{3, 4}, {4, 4}}, {{0, 1}, {0, 0}}}) {
            for (const bool dragsAccepting : {false, true}) {
                // A single piece is not dragged, so the second pass would only repeat the first.
                if (dragsAccepting && test.partner == None) continue;
                SCOPED_TRACE(testing::Message() << EnumName(test.accepting) << (dragsAccepting ? " onto " : " under ")
                                                << EnumName(test.partner) << " at " << centre.x);
                Check(test, from, centre, dragsAccepting);
            }
        }
    }
}

TEST_F(CombinationsTest, OnlyTheListedPairsCombine) {
    StartStill();
    // Sets the piece anew for each question and asks only for the verdict; nothing is moved or
    // burst.
    const auto accepts = [](ItemType piece, ItemType partner) { return Put({0, 0}, piece).CheckCombine(partner); };
    for (const ItemType partner : {JellyBear, TimeBomb, Mystery, Chameleon, JellyMon, Key}) {
        EXPECT_TRUE(accepts(Rainbow, partner)) << EnumName(partner);
        EXPECT_FALSE(accepts(Bomb, partner)) << EnumName(partner);
    }
    // The other way round: the rainbow refuses these partners and the ghost takes them.
    for (const ItemType partner : {Ghost, Donut, Spiral, Misson_Food1, BonusBomb}) {
        EXPECT_FALSE(accepts(Rainbow, partner)) << EnumName(partner);
        EXPECT_TRUE(accepts(Ghost, partner)) << EnumName(partner);
    }
}

TEST_F(CombinationsTest, ARainbowStrikesTheColourOfAPartnerWithoutAnAbility) {
    for (const ItemType partner : {JellyBear, TimeBomb, Mystery, Chameleon, JellyMon, Key}) {
        for (const bool dragsRainbow : {true, false}) {
            SCOPED_TRACE(testing::Message() << EnumName(partner) << dragsRainbow);
            // The drag always goes from {3, 4} to {4, 4}; the flag decides which of the two cells
            // holds the rainbow.
            const Point rainbow{dragsRainbow ? 3 : 4, 4}, other{dragsRainbow ? 4 : 3, 4};
            StartStill();
            Put(kMark, Normal);
            Put(rainbow, Rainbow);
            Put(other, partner);
            Combine({3, 4}, {4, 4});
            EXPECT_NEAR(SecondsUntil([=] { return HasBurst(rainbow); }), 1.7, 0.02);
            EXPECT_TRUE(HasBurst(kMark));
            // A jelly monster is never struck; the others are, whatever they leave behind.
            EXPECT_EQ(HasBurst(other) || Cell(other.x, other.y).IsItemBrusting, partner != JellyMon);
            ExpectReleased();
            // The rainbow and the mark make 2, and the partner is a third. A jelly monster is not
            // struck, and a mystery piece is struck without its cell counting as burst, so both
            // stay at 2.
            EXPECT_EQ(Count(HasBurst), 2 + (partner != JellyMon && partner != Mystery));
            ExpectSoundBoard();  // what was dragged and is left stands in its own cell again
        }
    }
}

TEST_F(CombinationsTest, AWideCrossAdvancesAbreastAndHoldsTheBoard) {
    // The bomb stands at the left edge, so the wave has the whole width of the board to cross and
    // its pace can be measured.
    StartStill();
    Put({0, 4}, Bomb);
    Put({1, 4}, Line_X);
    Combine({1, 4}, {0, 4});
    EXPECT_TRUE(Match().SpecialEffect);
    const double middle = SecondsUntil([] { return HasBurst({8, 4}); });
    // Seven steps of 0.06 s after the 0.7 s start: 0.7 + 0.42 = 1.12 s for the far column.
    EXPECT_NEAR(middle, 0.7 + 7 * 0.06, 0.06);
    // The rows beside the middle one may lag by a frame, but no more.
    game.Frames(1);
    EXPECT_TRUE(HasBurst({8, 3}) && HasBurst({8, 5}));
    // SecondsUntil measures from its own call, hence the sum. The board is let go at about 1.2 s,
    // shortly after the last column has burst.
    EXPECT_NEAR(middle + SecondsUntil([] { return !Match().SpecialEffect; }), 1.2, 0.03);
}

TEST_F(CombinationsTest, AnAbilityGoesOnWithoutAPieceThatHasGone) {
    // A partner `None`: the piece bursts alone.
    const std::pair<ItemType, ItemType> pairs[] = {
        {Line_X, Line_Y},       {Line_C, Line_X},  {Bomb, Line_X},  {Bomb, Bomb},       {Bomb, Butterfly},
        {Butterfly, Butterfly}, {Rainbow, Normal}, {Rainbow, Bomb}, {Rainbow, Rainbow}, {Ghost, Bomb},
        {Rainbow, Butterfly},   {Bomb, None},      {Rainbow, None}, {Ghost, None}};
    for (const auto& [accepting, partner] : pairs) {
        // 3 is the column of the accepting piece, 4 that of its partner.
        for (const int gone : {3, 4}) {
            if (partner == None && gone == 4) continue;
            SCOPED_TRACE(testing::Message() << EnumName(accepting) << " + " << EnumName(partner) << ", " << gone);
            StartStill();
            Put(kMark, Normal);
            Put({3, 4}, accepting);
            if (partner == None) {
                Burst({3, 4});
            } else {
                Put({4, 4}, partner);
                Combine({3, 4}, {4, 4});
            }
            // Long enough for the ability to be under way, and short enough that it is not over
            // when the piece is taken out.
            game.Frames(5);
            Cell(gone, 4).ItemDestroy();
            ExpectReleased();
            // The pair alone could give two at most, so more shows that the ability went on.
            EXPECT_GT(Count(HasBurst), 2);
            game.Frames(10);
            EXPECT_EQ(RainbowItem::m_BurstCount, 0);
        }
    }
}

TEST_F(CombinationsTest, NothingOfAnAbilityReachesTheNextStage) {
    for (const ItemType partner : {Butterfly, Bomb, Rainbow, Ghost}) {
        // Breaks the ability off at an early, a middle and a late moment.
        for (const int frames : {20, 70, 110}) {
            StartStill();
            Put(kMark, Normal);
            Put({3, 4}, Rainbow);
            Put({4, 4}, partner);
            Combine({3, 4}, {4, 4});
            game.Frames(frames);

            // Replaces the stage while the ability may still have calls pending. The picture is
            // taken at once and must be unchanged 170 frames later, by when a leftover call would
            // have shown itself.
            StartStill();
            const Rows before = Picture();
            game.Frames(170);
            EXPECT_EQ(Picture(), before) << EnumName(partner) << " stopped after " << frames;
            ExpectSoundBoard();
        }
    }
}

TEST_F(CombinationsTest, AConversionPassesOverEmptiedCellsAndItsLateBoltsChangeNothing) {
    // The hops are random in length, so one run would not meet every timing.
    for (int run = 0; run < 12; ++run) {
        StartStill({Kind::Orange});
        for (Board* cell : Match().m_ListBoard) {
            // A chequerboard: red cells touch each other only at their corners.
            if ((cell->X() + cell->Y()) % 2 == 0) cell->m_item->SetColor(ColorType::RED);  // four chains
        }
        Put({3, 4}, Rainbow);
        Put({4, 4}, Line_C);
        Combine({3, 4}, {4, 4});
        game.Frames(25);
        // One of the red cells, emptied while the conversion is running, which must step over it.
        Cell(0, 0).ItemDestroy();
        // Only the wait matters here; the time is not checked.
        SecondsUntil([] { return HasBurst({3, 4}); });

        // Each cell gets a new piece as soon as its burst is over.
        const auto isCross = [](Point at) { return !HasBurst(at) && Cell(at.x, at.y).m_item->m_ItemType == Line_C; };
        for (int frame = 0; frame < 300; ++frame) {
            game.Frames(1);
            // Emptied cells are filled before the count, since isCross reads the type of the piece
            // in a cell.
            for (Board* cell : Match().m_ListBoard) {
                if (!cell->m_item) Put({cell->X(), cell->Y()}, Normal).Match = false;
            }
            // A bolt that arrived late and converted a new piece would show up as a Line_C that is
            // not bursting.
            ASSERT_EQ(Count([&](Point at) { return isCross(at) && !Cell(at.x, at.y).IsItemBrusting; }), 0);
        }
        ExpectReleased();
    }
}

}  // namespace
