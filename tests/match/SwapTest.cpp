/*
 * Plays swaps on small boards written as rows of text and checks what they set off: which cells
 * burst first and what piece they leave, how moves are counted, how a useless swap is undone, and
 * whether the partner in a combination keeps its place. A test starts a board and swaps two cells,
 * then either stops mid-turn through RunUntil to inspect or disturb the cells, or plays the turn
 * out before it compares the board. Points give the column first, then the row, counted from the
 * top left.
 */
#include "match/steps/BaseStep.h"
#include "support/BoardTest.h"

namespace {

class SwapTest : public BoardTest {
protected:
    /// The first wave of bursts: x for a cell that bursts, or the number of the piece type that it will leave.
    Rows FirstWave(int rows, int columns) {
        // Stops at the first burst, because later bursts and falling pieces would blur which cells
        // belonged to the match itself. If nothing bursts, the wave stays all dots and the
        // caller's comparison fails as well.
        EXPECT_TRUE(game.RunUntil([] { return std::ranges::any_of(Match().m_ListBoard, &Board::IsItemBrusting); }, 1));
        Rows wave(rows, std::string(columns, '.'));
        for (const Board* cell : Match().m_ListBoard) {
            if (!cell->IsItemBrusting) continue;
            const int next = static_cast<int>(cell->m_NextItemType);
            // A type is written as one digit, so this works for types 0 to 9; in the cases below
            // Line_Y is 3 and Rainbow is 6.
            wave.at(cell->Y()).at(cell->X()) = next < 0 ? 'x' : static_cast<char>('0' + next);
        }
        return wave;
    }
};

// In "four in a row" the R at column 2 of row 1 goes up to row 0, which then reads R R R R, so the
// wave is xx3x with the new Line_Y at column 2. Where several shapes fit, the wave shows which one
// wins: in "square in a run" the square leaves its Butterfly, and the run's outer cell still
// bursts.
TEST_F(SwapTest, EachShapeBurstsItsCellsAndLeavesItsPieceWhereTheSwapEnded) {
    const struct {
        const char* shape;
        Rows board;
        Point from, to;
        Rows wave;
    } cases[] = {
        {"three", {"R R B", "G Y R"}, {2, 1}, {2, 0}, {"xxx", "..."}},
        {"three, made by the piece that gave way", {"R R B", "G Y R"}, {2, 0}, {2, 1}, {"xxx", "..."}},
        {"two runs at once", {"R R B", "B B R"}, {2, 1}, {2, 0}, {"xxx", "xxx"}},
        {"four in a row: Line_Y", {"R R B R", "G Y R G"}, {2, 1}, {2, 0}, {"xx3x", "...."}},
        {"four in a column: Line_X", {"R G", "B R", "R Y", "R G"}, {1, 1}, {0, 1}, {"x.", "2.", "x.", "x."}},
        {"five: Rainbow", {"R R B R R", "G Y R G Y"}, {2, 1}, {2, 0}, {"xx6xx", "....."}},
        {"L: Bomb", {"G R Y B", "Y R G P", "R B R R"}, {0, 2}, {1, 2}, {".x..", ".x..", ".5xx"}},
        {"T: Line_C", {"G R Y", "R B R", "Y R G", "B R P"}, {1, 0}, {1, 1}, {"...", "x4x", ".x.", ".x."}},
        {"five with a branch: Rainbow",
         {"G Y R G Y", "R R B R R", "Y G R Y G", "B P R P B"},
         {2, 0},
         {2, 1},
         {".....", "xx6xx", "..x..", "..x.."}},
        {"square: Butterfly",
         {"R R G G", "R B R Y", "Y P G G", "G G Y P"},
         {2, 1},
         {1, 1},
         {"xx..", "x1..", "....", "...."}},
        {"square in a run: Butterfly", {"R R G", "R B R", "Y R P"}, {1, 2}, {1, 1}, {"xx.", "x1x", "..."}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shape);
        Start(StageFromRows(test.board));
        // If the board had already changed before the swap, the wave would say nothing about the
        // swap.
        ASSERT_EQ(Picture(), test.board);
        Swap(test.from, test.to);
        EXPECT_EQ(FirstWave(std::ssize(test.wave), std::ssize(test.wave[0])), test.wave);
    }
}

TEST_F(SwapTest, EachMoveIsSpentAndAnnouncedOnce) {
    // The first swap makes R R R in row 1, and with no refill the top row drops into the gap and
    // leaves row 0 empty. Column 1 then holds G in rows 2 and 3, and the second swap puts a third
    // G on top of them.
    Start(WithoutRefill({"G Y P", "R R B", "B G R", "Y G P", "P B G"}));
    int raised = 0;
    MatchManager::SwitchingApply.Add(this, [&] { ++raised; });

    Play({2, 2}, {2, 1});

    EXPECT_EQ(Picture(), (Rows{"_ _ _", "G Y P", "B G B", "Y G P", "P B G"}));
    Play({0, 1}, {1, 1});
    EXPECT_EQ(MovesLeft(), 28);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(SwapTest, ASwapWithoutAMatchSlidesBackAndCostsNothing) {
    const Rows board{"R R B", "G Y R"};
    Start(StageFromRows(board));
    // The node belongs to the piece, not the cell, so it is fetched before the swap and keeps
    // following the piece as it slides.
    const Node& dragged = Cell(0, 1).m_item->GetNode();

    Swap({0, 1}, {1, 1});
    // Waits until the piece has all but reached its neighbour's place, so the second swap arrives
    // before the pieces are back home.
    ASSERT_TRUE(game.RunUntil([&] { return dragged.Position().x > Cell(1, 1).GetBoardPos().x - 0.05f; }, 0.3));
    Swap({2, 1}, {2, 0});  // would match, but comes while the others slide
    FinishTurn();

    EXPECT_THAT(playtest::FindViolations(), testing::IsEmpty());
    EXPECT_EQ(Picture(), board);
    EXPECT_EQ(MovesLeft(), 30);
}

TEST_F(SwapTest, ThePartnerOfACombinationStaysForItWhateverBurstsBelowIt) {
    // The butterfly, dragged onto the line piece, is the partner that the line piece's combination takes along.
    Start(WithoutRefill({"R- G B Y", "Rf Y G B", "G B Y G", "B G B Y"}));
    Swap({0, 1}, {0, 0});
    ASSERT_TRUE(game.RunUntil([] { return Cell(0, 0).IsItemBrusting; }));
    // Emptying this cell takes away the support of the cell above, whose piece would fall if
    // nothing held it.
    Cell(0, 2).Brust(false, 0, true, false);  // as a booster's hit would, while the two wind up
    FinishTurn();
    ExpectSoundBoard();
    EXPECT_THAT(Picture(), testing::Not(testing::Contains(testing::HasSubstr("Rf"))));
}

TEST_F(SwapTest, TheRainbowsAndTheGhostsPartnersStayInTheirCellsUntilTheCombinationUsesThem) {
    // While the two wind up, the cell below the partner is emptied and the board is let fall.
    const struct {
        const char* pair;
        Rows board;
        Point from, to;
    } cases[] = {
        {"rainbow and a plain piece", {"@ G B Y", "R Y G B", "G B Y G", "B G B Y"}, {0, 1}, {0, 0}},
        {"rainbow and a line piece", {"@ G B Y", "R- Y G B", "G B Y G", "B G B Y"}, {0, 1}, {0, 0}},
        {"two rainbows", {"@ @ B Y", "G Y G B", "B G Y G", "Y B G Y"}, {1, 0}, {0, 0}},
        {"ghost and a line piece", {"P:Ghost G B Y", "R- Y G B", "G B Y G", "B G B Y"}, {0, 1}, {0, 0}},
        {"ghost and a rainbow", {"P:Ghost G B Y", "@ Y G B", "G B Y G", "B G B Y"}, {0, 1}, {0, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pair);
        Start(WithoutRefill(test.board));
        Swap(test.from, test.to);
        Board& dragged = Cell(test.from.x, test.from.y);
        // Either cell may be the one that bursts; the other one holds the partner.
        ASSERT_TRUE(game.RunUntil([&] { return dragged.IsItemBrusting || Cell(test.to.x, test.to.y).IsItemBrusting; }));
        Board& partnerCell = dragged.IsItemBrusting ? Cell(test.to.x, test.to.y) : dragged;
        const Handle<Item> partner = partnerCell.m_item;
        // An empty handle would end the wait below at once, and the test would pass without having
        // watched anything.
        ASSERT_TRUE(partner);
        partnerCell.Bottom()->Brust(false, 0, true, false);  // as a booster's hit would
        Match().SpecialEffect = false;                       // as the end of any other ability would

        bool hasLeft = false;
        EXPECT_TRUE(game.RunUntil([&] {
            // Latched, so a piece that leaves and comes back is still caught. It counts only while
            // the piece exists, since the cell may empty once the piece is used.
            hasLeft = hasLeft || (partner && partnerCell.m_item != partner.Get());
            return !partner;
        })) << "the partner is never used";
        EXPECT_FALSE(hasLeft);
        FinishTurn();
        ExpectSoundBoard();
    }
}

}  // namespace
