/*
 * Checks how pieces fall along the flow of a board and how new ones come in. Boards are written as
 * rows of text, started, and compared as text once the pieces rest. Closed boards get no new
 * pieces, which leaves only the falling to be seen, while open ones are refilled. Later tests take
 * pieces away from a resting board, or change its cells directly, and then run it on. The last
 * ones ask the spawning rules how many special pieces may appear and when.
 */
#include "SmallBoardTest.h"
#include "match/pieces/ItemManager.h"
#include "match/pieces/MysteryItem.h"

using testing::ElementsAre;

namespace {

class BoardDropTest : public SmallBoardTest {
protected:
    /// Takes a piece away and lets the board fill the gap.
    void Remove(int x, int y) {
        Cell(x, y).ItemDestroy();
        // No move or match has led up to this gap, so the step that starts the falling is set by
        // hand.
        Match().SetStep(StepType::Matching);
    }

    static std::vector<Point> PlacesOf(const std::vector<Board*>& cells) {
        std::vector<Point> places;
        for (const Board* cell : cells) {
            // Keeps only cells with a default panel in the first five columns, so that the
            // expected lists stay short; their order is kept too, since it is compared.
            if (cell->X() < 5 && cell->m_defaultPanel) places.push_back({cell->X(), cell->Y()});
        }
        return places;
    }
};

TEST_F(BoardDropTest, PiecesFollowTheFlowAndComeToRest) {
    // The letters after a slash name the side from which a cell is fed, not the way its pieces go:
    // in "R/L G/L _/L _/L" pieces come from the left, move right and end as "_ _ R G". With two
    // letters, as in "_/UL", either side may feed the cell.
    const struct {
        const char* what;
        Rows before, after;
    } cases[] = {
        {"down, in order", {"R", "G", "_", "B", "_"}, {"_", "_", "R", "G", "B"}},
        {"up", {"_/D", "R/D", "_/D", "G/D"}, {"R", "G", "_", "_"}},
        {"to the right", {"R/L G/L _/L _/L"}, {"_ _ R G"}},
        {"to the left", {"_/R R/R _/R G/R"}, {"R G _ _"}},
        {"round a corner", {"R . .", "G . .", "B _/L _/L"}, {"_ . .", "_ . .", "R G B"}},
        {"across holes", {"R", "G", ".", ".", "_"}, {"_", "R", ".", ".", "G"}},
        {"not through a block", {"R", "#", "_"}, {"R", "#", "_"}},
        {"diagonally under a block", {"# R", "_ G"}, {"# _", "R G"}},
        {"diagonally from the left", {"R #", "G _"}, {"_ #", "G R"}},
        {"straight rather than diagonally", {"# R", "_ _"}, {"# _", "_ R"}},
        {"diagonally upwards", {"_/D G/D", "#/D R/D"}, {"R G", "# _"}},
        {"diagonally sideways", {"#/L _/L", "R/L G/L"}, {"# R", "_ G"}},
        {"not diagonally out of another flow", {"# R/D", "_ G/D"}, {"# R", "_ G"}},
        {"from the one of two sides that has a piece", {". _", "R _/UL"}, {". _", "_ R"}},
        {"only above a marked start, when there is one", {"R G", "_/U! _"}, {"_ G", "R _"}},
    };
    for (const auto& [what, before, after] : cases) {
        SCOPED_TRACE(what);
        Start(Closed(before));
        EXPECT_EQ(Shown(), after);
        ExpectSoundBoard();
    }
}

TEST_F(BoardDropTest, TheDiagonalThatGaveLastIsAskedFirst) {
    Start(Closed({"R # G", "B Y B"}));
    // Both upper corners hold a piece, so Side_Dir alone decides, and G comes from the right.
    Cell(1, 1).Side_Dir = SQR_DIR::TOPRIGHT;
    Remove(1, 1);
    FinishTurn();
    EXPECT_EQ(Shown(), (Rows{"R # _", "B G B"}));

    // The right corner is now empty, so the left one gives R, and Side_Dir remembers that side
    // from then on.
    Remove(1, 1);
    FinishTurn();
    EXPECT_EQ(Shown(), (Rows{"_ # _", "B R B"}));
    EXPECT_EQ(Cell(1, 1).Side_Dir, SQR_DIR::TOPLEFT);
}

TEST_F(BoardDropTest, APieceWhoseWayIsTakenInMidFallRegainsItsShape) {
    Start(Closed({"R", "G", "B"}));
    Remove(0, 1);
    Remove(0, 2);
    // Catches R just as it arrives in the middle cell, with the gap below still open. The blue
    // piece then fills that gap and R has to stop where it is.
    ASSERT_TRUE(game.RunUntil([] { return Cell(0, 1).m_item && !Cell(0, 1).IsDropAnim; }));
    Cell(0, 2).GenItem(ItemType::Normal, ColorType::BLUE, false, false, false);
    FinishTurn();
    ExpectSoundBoard();
}

TEST_F(BoardDropTest, RefillStartsAtTheEndsOfTheFlow) {
    Start(Closed({"R G B", "G # R", "B R G"}));
    // (1, 0) is in both lists, as the block below makes it a line of one cell. (1, 2), beneath
    // that block, is an end but no head.
    EXPECT_THAT(PlacesOf(Match().m_ListDropStart), ElementsAre(Point{0, 2}, Point{1, 0}, Point{2, 2}, Point{1, 2}));
    EXPECT_THAT(PlacesOf(Match().m_ListDropHead), ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 0}));
}

TEST_F(BoardDropTest, NewPiecesEnterOnlyOnOpenLines) {
    // Three columns try one rule each: in column 0 the block keeps pieces from the cell below it,
    // column 2 has its line closed, and in column 3 a piece has to cross three holes to reach the
    // bottom.
    Stage stage = Open({"_ . _ .", "_ . _ .", "# . . .", "_ . _ _"});
    stage.defaultSpawnLine[2] = false;
    Start(stage);
    EXPECT_TRUE(Cell(0, 0).m_item && Cell(0, 1).m_item);
    EXPECT_FALSE(Cell(0, 3).m_item) << "below a block";
    EXPECT_FALSE(Cell(2, 0).m_item || Cell(2, 3).m_item) << "a closed column";
    EXPECT_TRUE(Cell(3, 3).m_item) << "below nothing but holes";

    // These rows are fed from the left, so the list of rows decides about them and not the list of
    // columns.
    stage = Open({"_/L _/L", ". .", "_/L _/L"});
    stage.defaultSpawnLineY[0] = false;
    Start(stage);
    EXPECT_FALSE(Cell(1, 0).m_item) << "a closed row";
    EXPECT_TRUE(Cell(0, 2).m_item && Cell(1, 2).m_item);
}

TEST_F(BoardDropTest, AWarpHandsPiecesFromItsEntranceToItsExit) {
    UseBareLayers({PanelType::Warp_In, PanelType::Warp_Out}, false);
    // Entrance and exit both carry 7. B goes through first and G after it, which fills the two
    // cells of the right column, so R stays on the entrance.
    Start(Closed({"R . _+Warp_Out=7", "G . _", "B+Warp_In=7 . ."}));
    EXPECT_EQ(Shown(), (Rows{"_ . G", "_ . B", "R . ."}));
    ExpectSoundBoard();
}

TEST_F(BoardDropTest, TheWalksOverTheFlowEndOnABoardThatLoops) {
    // No stage that passes the check loops, so the loops are made on a running board. Its pieces may chase each
    // other round for good, but none is lost or doubled on the way.
    const auto pieces = [] {
        return std::ranges::count_if(Match().m_ListBoard,
                                     [](const Board* cell) { return cell->X() == 0 && cell->m_item; });
    };
    Start(Closed({"R", "G", "B"}));
    // The top cell is now fed from below while the second is still fed from above, so these two
    // feed each other.
    Cell(0, 0).m_PossibleDropDirs = {DROP_DIR::D};
    EXPECT_THAT(PlacesOf(Match().FindListDropBoards(&Cell(0, 0))), ElementsAre(Point{0, 2}));
    Remove(0, 2);
    // A fixed number of frames, as a board that loops may never come to rest.
    game.Frames(60);
    EXPECT_EQ(pieces(), 2);

    Start(Closed({"R", "G", "B"}));
    // The cells are changed on a running board, so the count of warps has to be set by hand along
    // with them.
    Board::WarpCount = 2;
    for (auto [entrance, exit] : {std::pair{&Cell(0, 0), &Cell(0, 1)}, {&Cell(0, 1), &Cell(0, 0)}}) {
        entrance->IsWarpInBoard = exit->IsWarpOutBoard = true;
        entrance->m_warpOutBoard = exit;
    }
    // Two entrances now lead to each other; the point is that the call returns at all.
    EXPECT_TRUE(Cell(0, 0).CheckLastDrop());
}

TEST_F(BoardDropTest, CreatorsFillTheCellsBelowThem) {
    UseBareLayers({PanelType::Creator_Empty, PanelType::Creator_Key_Food}, true);
    // Blocks fill the top row, so pieces in the lower rows can only have come from the two
    // creators.
    Stage stage = Open({"# # # #", "+Creator_Key_Food . +Creator_Empty .", "_ . . _", "_ . . ."});
    stage.defaultSpawnLine[0] = false;
    Start(stage);
    EXPECT_TRUE(Cell(0, 2).m_item && Cell(0, 3).m_item) << "whatever the spawn lines";
    EXPECT_TRUE(Cell(3, 2).m_item) << "an empty creator also feeds the cell under a hole beside it";
    ExpectSoundBoard();
}

TEST_F(BoardDropTest, ASpawnedPieceFallsInFromUpstreamFasterThanOneAtRestGetsGoing) {
    Start(Open({"R", "G"}));
    Remove(0, 1);
    game.Frames(1);
    // How far above its cell the new piece still is. It starts 0.72 up and covers 7.44 / 60 =
    // 0.124 in the first frame, which leaves 0.596.
    const float rise = Cell(0, 0).m_item->GetNode().Position().y - Cell(0, 0).GetBoardPos().y;
    EXPECT_NEAR(rise, 0.72f - 7.44f / 60, 1e-4f);

    // 7.4 units a second take 6 frames for a cell, and 0.6 take 14.
    for (const auto& [row, frames] : {std::pair{0, 5}, {1, 8}}) {
        // The frames add up over both rows: one has passed already, 5 more make the 6 of the new
        // piece, and another 8 make the 14 of the one that started from rest. Checking a frame
        // early pins down the landing exactly.
        game.Frames(frames - 1);
        EXPECT_TRUE(Cell(0, row).IsDropAnim) << row;
        game.Frames(1);
        EXPECT_FALSE(Cell(0, row).IsDropAnim) << row;
    }
}

TEST_F(BoardDropTest, ATutorialsSeedColoursComeFirstAndDieWithTheStage) {
    Start(Open({"R", "G"}));
    Board::ListSeed = {ColorType::BLUE, ColorType::YELLOW};
    Board::IsTutorialSeed = true;
    Remove(0, 0);
    Remove(0, 1);
    FinishTurn();
    // BLUE is spawned first and falls to the bottom, so the seeds read from bottom to top. Using
    // up the last one also turns the flag off.
    EXPECT_EQ(Shown(), (Rows{"Y", "B"}));
    EXPECT_FALSE(Board::IsTutorialSeed);

    // The seeds are static and would outlive the cells, so starting a stage has to drop the ones
    // not yet used.
    Board::ListSeed = {ColorType::BLUE};
    Board::IsTutorialSeed = true;
    Start(Open({"R", "G"}));
    EXPECT_FALSE(Board::IsTutorialSeed);
}

TEST_F(BoardDropTest, AFamilySpawnsWithinItsBudget) {
    const struct {
        const char* what;
        int min, max, interval, perMove, movesMade, expected;
    } cases[] = {
        {"as many as one move allows", 0, 9, 0, 2, 0, 2},   {"more, to reach its minimum", 3, 9, 0, 1, 0, 3},
        {"never more than its maximum", 4, 2, 0, 4, 0, 2},  {"not before its interval", 4, 9, 3, 4, 2, 0},
        {"once its interval has passed", 0, 9, 3, 1, 3, 1},
    };
    for (const auto& rule : cases) {
        SCOPED_TRACE(rule.what);
        Stage stage = Open({"R G", "G R", "R G", "G R", "R G"});
        // Opens only column 0 to the family; column 1 is offered spawns as well, to show that it
        // gets none.
        stage.MysterySpawnLine[0] = true;
        stage.Mystery_MinExist = rule.min;
        stage.Mystery_MaxExist = rule.max;
        stage.Mystery_Interval = rule.interval;
        stage.Mystery_SpawnCnt = rule.perMove;
        Start(stage);
        // Each call stands for one move made, so an interval of 3 refuses after two of them and
        // allows after three.
        for (int move = 0; move < rule.movesMade; ++move) ItemManager::Instance()->Mystery_IntervalApply();

        // Column 0 is offered five spawns without a move in between, more than any expected count,
        // so it is the budget that sets the limit and not a lack of cells.
        for (int y = 0; y < 5; ++y) {
            for (int x : {1, 0}) Cell(x, y).TopSpawnItem();
        }
        EXPECT_EQ(MysteryItem::m_Count, std::ranges::count_if(Match().m_ListBoard,
                                                              [](const Board* cell) {
                                                                  return cell->X() == 0 && cell->m_item &&
                                                                         cell->m_item->m_ItemType == ItemType::Mystery;
                                                              }))
            << "only on its own line";
        EXPECT_EQ(MysteryItem::m_Count, rule.expected);
    }
}

TEST_F(BoardDropTest, AfterSpawningAFamilyWaitsOutItsIntervalAndOnlyObstaclesSpawnInBonusTime) {
    Stage stage = Open({"R"});
    stage.Spiral_MaxExist = stage.TimeBomb_MaxExist = stage.Key_MaxExist = 9;
    stage.Spiral_SpawnCnt = stage.TimeBomb_SpawnCnt = stage.Key_SpawnCnt = 1;
    stage.Spiral_Interval = 3;
    Start(stage);
    ItemManager& rules = *ItemManager::Instance();
    const Board* cell = &Cell(0, 0);

    std::string spawns;
    for (int move = 0; move < 9; ++move) {
        rules.Spiral_IntervalApply();
        // Being refused must not use up the turn, since the next line asks again for the same
        // move.
        EXPECT_FALSE(rules.IsCreateSpiral(cell, true)) << "its line is closed, which binds no creator";
        spawns += rules.IsCreateSpiral(cell, false) ? 'S' : '-';
    }
    // With an interval of 3, the third move brings the first spiral. Making it starts the wait
    // afresh, hence the sixth and the ninth.
    EXPECT_EQ(spawns, "--S--S--S");
    EXPECT_FALSE(rules.IsCreateKey(cell, false)) << "there is no cage to open";

    // Makes a spiral due again, so that the answer in bonus time depends on the match state alone.
    for (int move = 0; move < 3; ++move) rules.Spiral_IntervalApply();
    Match().m_MatchState = MatchState::BonusTime;
    EXPECT_TRUE(rules.IsCreateSpiral(cell, false));
    EXPECT_FALSE(rules.IsCreateTimeBomb(cell, false));
    Match().m_MatchState = MatchState::Playing;
    // The same question is granted during play, so the refusal just before came from bonus time
    // and not from the budget.
    EXPECT_TRUE(rules.IsCreateTimeBomb(cell, false));
}

}  // namespace
