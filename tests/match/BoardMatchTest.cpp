/*
 * Asks single cells of small boards for their matches, their lines and the cells around them, and
 * compares the answer with a string of coordinates. The string keeps the order of the answer, so a
 * change of order fails a case just as a missing cell does. `Names` writes "10" for column 1, row
 * 0.
 */
#include "SmallBoardTest.h"

namespace {

class BoardMatchTest : public SmallBoardTest {
protected:
    /// "01 21": the column and row of each cell.
    static std::string Names(const std::vector<Board*>& cells) {
        std::string names;
        for (const Board* cell : cells)
            names += (names.empty() ? "" : " ") + std::to_string(cell->X()) + std::to_string(cell->Y());
        return names;
    }
};

// An answer leaves out the asked cell. In the full 3 by 3 board the centre gives 01 21 for its
// row, 10 12 for its column, and then 22, since the other cells of that square are already listed.
TEST_F(BoardMatchTest, ListsTheRowThenTheColumnThenTheSquare) {
    const struct {
        Rows rows;
        Point asked;
        const char* found;
    } cases[] = {
        {{"R R R R"}, {2, 0}, "10 00 30"},
        {{"R R G R"}, {1, 0}, ""},
        {{"R", "R", "R"}, {0, 0}, "01 02"},
        {{"R", "R", ".", "R"}, {0, 1}, ""},
        {{"R R", "R R"}, {1, 1}, "10 01 00"},
        {{"R R", "R G"}, {0, 0}, ""},
        {{"R R R", "R R R", "R R R"}, {1, 1}, "01 21 10 12 22"},
    };
    for (const auto& [rows, asked, found] : cases) {
        Start(Closed(rows));
        EXPECT_EQ(Names(Cell(asked.x, asked.y).FindMatchesAround()), found) << testing::PrintToString(rows);
    }
}

TEST_F(BoardMatchTest, ABusyPieceEndsARun) {
    Start(Closed({"R R R R"}));
    for (bool Board::*busy : {&Board::IsDropAnim, &Board::IsItemBrusting}) {
        Cell(3, 0).*busy = true;
        // With the last piece busy, 10 and 20 still make three with the asked cell.
        EXPECT_EQ(Names(Cell(0, 0).FindMatchesAround()), "10 20");
        Cell(3, 0).*busy = false;
    }
}

TEST_F(BoardMatchTest, AnArrivingPieceMakesOnlyTheSquaresOnItsFarSide) {
    Start(Closed({"R R R", "R G R", "R R R"}));
    // Reused from call to call: NONE must empty what RIGHT has left in it.
    std::vector<Board*> square;
    for (const auto& [from, found] : {std::pair{SQR_DIR::TOP, "12 21 22"},
                                      {SQR_DIR::BOTTOM, "10 21 20"},
                                      {SQR_DIR::LEFT, "12 21 22"},
                                      {SQR_DIR::RIGHT, "12 01 02"},
                                      {SQR_DIR::NONE, ""}}) {
        Cell(1, 1).FindMatches2X2(ColorType::RED, from, square);
        EXPECT_EQ(Names(square), found);
    }
}

TEST_F(BoardMatchTest, LinesAndSquaresOfCellsEndAtTheEdge) {
    Start(Closed({"R"}));
    // A count of 0 runs to the edge, while the 2 below includes the cell itself.
    EXPECT_EQ(Names(Cell(6, 2).GetBoardDir(SQR_DIR::TOPRIGHT, 0)), "62 71 80");
    EXPECT_EQ(Names(Cell(6, 2).GetBoardDir(SQR_DIR::BOTTOMLEFT, 2)), "62 53");
    EXPECT_EQ(Names(Cell(0, 0).GetBoardAround(1, false)), "00 10 01 11");
    EXPECT_EQ(Names(Cell(4, 8).GetBoardAround(1, true)), "37 47 57 38 58");
    // The block 00 10 01 11 is left out, and so is what would lie above or left of the board.
    EXPECT_EQ(Names(Cell(0, 0).GetBoardAround2X2(1, true)), "20 21 02 12 22");
}

}  // namespace
