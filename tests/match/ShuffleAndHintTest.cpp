/*
 * Plays small boards drawn as rows of letters and watches what the match does when no swap is
 * left, and what it shows a player who waits. The shuffle tests bring a board to that state, by a
 * swap or from the start, then read the match state, the fail type and the picture;
 * ShufflingCheck() answers true when there is no move. The hint tests count frames, because hints
 * and arrows come with time, and read the hinted pieces from the match's own list. Cells are given
 * as x, y with y growing downwards.
 */
#include <set>

#include "engine/draw/SpriteRenderer.h"
#include "frame/windows/WindowManager.h"
#include "match/GravityDisplayer.h"
#include "support/BoardTest.h"

namespace {

using ShuffleTest = BoardTest;

TEST_F(ShuffleTest, ABoardLeftWithoutAMoveIsRecoloredInPlace) {
    Start(WithoutRefill({"R R B", "G Y R", "P O Y", "Y B G"}));
    // The R goes up to complete R R R. With no refill the top row stays empty and G Y B, P O Y, Y
    // B G are left, where no swap lines up three.
    Play({2, 1}, {2, 0});
    ASSERT_EQ(Match().m_MatchState, MatchState::Shuffling);

    game.Settle();

    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
    EXPECT_FALSE(Match().ShufflingCheck());
    EXPECT_THAT(Picture(),
                testing::ElementsAre("_ _ _", testing::MatchesRegex("[A-Z] [A-Z] [A-Z]"), testing::_, testing::_));
    // Read after the shuffle, so a shuffle that took a move of its own would lower this count.
    EXPECT_EQ(MovesLeft(), 29);
    ExpectSoundBoard();
}

TEST_F(ShuffleTest, ABoardThatCannotGetAMoveFailsTheStage) {
    Start(WithoutRefill({"R R B", "G Y R"}));
    // After the burst only G Y B is left, in one row. A swap inside a row of three leaves the same
    // three pieces in it, so no recolouring can give a move.
    Play({2, 1}, {2, 0});

    ASSERT_TRUE(game.RunUntil([] { return Match().m_MatchState == MatchState::GameFail; }, 2));
    EXPECT_EQ(Missions().m_FailType, FailType::ShufflingOver);
}

TEST_F(ShuffleTest, AStageThatIsHopelessFromTheStartIsLostOnceByTheShuffle) {
    Start(StageFromRows({"R R B", "G Y R"}));
    // Two by two cells have no room for three in a line, whatever the colours.
    Match().StartGame(StageFromRows({"R G", "B Y"}));
    ASSERT_TRUE(game.RunUntil([] { return Match().m_MatchState == MatchState::GameFail; }, 10));
    // Runs on well past the loss: a shuffle that kept trying would fail the stage again and raise
    // CountineFail above 1.
    game.Frames(600);

    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(Missions().m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(Match().CountineFail, 1);
    EXPECT_FALSE(WindowManager::Instance()->IsActive(WindowIds::notice_window));
}

TEST_F(ShuffleTest, ASwapThatOnlyMakesASquareDoesNotCountAsAMove) {
    // Swapping the B with the R below it gives R R over R R, a square without three in a line, and
    // that must not pass for a move.
    Start(StageFromRows({"R R G", "R B P", ". R O"}));
    Cell(0, 1).m_item->Switch = false;  // or it could complete the middle column
    EXPECT_TRUE(Match().ShufflingCheck());
}

TEST_F(ShuffleTest, AMoveIsARunOrACombinationThatASwapWouldMake) {
    const struct {
        const char* what;
        Rows pieces;
        bool hasMove;
    } cases[] = {
        {"a run", {"R R B", "G Y R"}, true},
        {"no run", {"R G B", "G B R"}, false},
        {"a rainbow, which matches nothing, beside any piece", {"@ G B", "G B R"}, true},
        {"two line pieces side by side", {"R- G| B", "G B R"}, true},
        {"a bomb among plain pieces that it cannot join", {"R* G B", "G B R"}, false},
    };
    Start(StageFromRows({"R R B", "G Y R"}));
    for (const auto& [what, pieces, hasMove] : cases) {
        const Stage layout = StageFromRows(pieces);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const int i = Cell(x, y).Index();
                // The pieces are put into the running board, since a stage started without a move
                // would be shuffled before it could be looked at.
                Cell(x, y).GenItem(layout.items[i], layout.colors[i], false, false, false);
            }
        }
        ASSERT_EQ(Picture(), pieces) << what;
        EXPECT_EQ(Match().ShufflingCheck(), !hasMove) << what;
    }
}

TEST_F(ShuffleTest, RandomColorsStartWithoutAMatchAndWithAMove) {
    for (int colors = 4; colors <= 6; ++colors) {
        // Six cells in two rows can easily come out without a move, which the nine by nine board
        // seldom does.
        for (const Rows& rows : {Rows(9, "? ? ? ? ? ? ? ? ?"), Rows(2, "? ? ?")}) {
            Stage stage = StageFromRows(rows);
            std::fill(stage.appearColor.begin() + colors, stage.appearColor.end(), false);
            Start(stage);
            EXPECT_EQ(Match().GameScore, 0);
            EXPECT_FALSE(Match().ShufflingCheck());
            ExpectSoundBoard();
        }
    }
}

TEST_F(ShuffleTest, ACellInWhichEveryColorMatchesDoesNotHangTheSetUp) {
    // The middle cell has R R to its left, Y Y to its right, G G above and B B below. Each of
    // those colours completes a line, so drawing again until nothing matches would not end.
    Stage stage = WithoutRefill({"B P G P B", "P B G B P", "R R ? Y Y", "B G B P B", "G P B B P"});
    stage.appearColor = {true, true, true, true, false, false};
    Start(stage);
    EXPECT_GT(Match().GameScore, 0);
}

TEST_F(ShuffleTest, CellsThatStartEmptyFillAndTheirMatchesBurstBeforeTheFirstMove) {
    Rows rows(4, "_ _ _ _ _ _ _ _ _");
    rows.insert(rows.end(), 5, "? ? ? ? ? ? ? ? ?");
    const Stage stage = StageFromRows(rows);
    int cascades = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Seeded before Start, because the start itself draws the colours; the eight boards are
        // then the same in every run.
        RulesRandom() = engine::Random(seed);
        Start(stage);
        if (Match().GameScore > 0) ++cascades;
        ExpectSoundBoard();
    }
    // One burst among the eight is enough, as a board may also fill without a match.
    EXPECT_GT(cascades, 0);
}

TEST_F(ShuffleTest, APieceGivenItsColourByTheStageKeepsItWhenItFallsIntoAMatchBeforeTheFirstMove) {
    Stage stage = WithoutRefill({"R G B . . P P O P", "_ R R"});  // with a move aside, so that nothing is shuffled
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 5}};
    Start(stage);
    // The red that falls and the two it lands beside keep the stage's red, so all three burst and count.
    EXPECT_GT(Match().GameScore, 0);
    // Five asked for, less the three that burst.
    EXPECT_EQ(GoalsLeft(), std::vector{2});
    const Rows shown = Picture();
    // Five characters hold the first three cells. Once the reds are gone, G and B drop into the
    // lower row and nothing refills the upper one.
    EXPECT_EQ(shown[0].substr(0, 5), "_ _ _");
    EXPECT_EQ(shown[1].substr(0, 5), "_ G B");
    ExpectSoundBoard();
}

class HintTest : public BoardTest {
protected:
    /// The cells of the hinted pieces as "xy", the one to move last.
    static std::vector<std::string> Hinted() {
        std::vector<std::string> cells;
        for (const Handle<Item>& piece : Match().List_HintItem) {
            cells.push_back(std::to_string(piece->m_Board->X()) + std::to_string(piece->m_Board->Y()));
        }
        return cells;
    }
};

TEST_F(HintTest, ComesAfterThreeSecondsAndGoesWithTheNextSwap) {
    Start(StageFromRows({"R R B", "G Y R"}));
    // Three seconds lie between 175 and 185 frames, so the hint has to be absent here and present
    // ten frames later.
    game.Frames(175);
    EXPECT_THAT(Hinted(), testing::IsEmpty());
    game.Frames(10);
    EXPECT_THAT(Hinted(), testing::ElementsAre("10", "00", "21"));

    // By now the mover is at the top of its pulse: 0.1 towards the cell above, where it would go,
    // and 1.2 times its size. Positions grow upwards, unlike row numbers.
    game.Frames(38);
    const Node& mover = Cell(2, 1).m_item->GetNode();
    EXPECT_NEAR(mover.Position().y - Cell(2, 1).GetBoardPos().y, 0.1f, 0.02f);
    EXPECT_NEAR(mover.LocalScale().x, 1.2f, 0.02f);

    Play({0, 1}, {1, 1});  // refused, and of other pieces
    EXPECT_THAT(Hinted(), testing::IsEmpty());
}

TEST_F(HintTest, PrefersTheShapeThatTheStageAsksFor) {
    // The R in the second row completes five in the top row. The lower blocks offer shorter lines,
    // so there is something else to choose from.
    Stage stage =
        StageFromRows({"R R B R R", "G Y R G Y", ". . . . .", "B B P B O", "O P B Y G", ". . . . .", "G G Y", "P O G"});
    const struct {
        ItemType wanted;
        std::vector<std::string> cells;
    } cases[] = {{ItemType::Rainbow, {"10", "00", "30", "40", "21"}}, {ItemType::Line_C, {}}};
    for (const auto& test : cases) {
        stage.hintItemType = test.wanted;
        Start(stage);
        // A set folds repeats together: one entry after 40 offers means that no other move was
        // offered.
        std::set<std::vector<std::string>> seen;
        for (int i = 0; i < 40; ++i) {
            Match().HintOffer();
            seen.insert(Hinted());
        }
        if (test.cells.empty()) {
            EXPECT_GT(seen.size(), 2u) << "without such a shape any move will do";
        } else {
            EXPECT_THAT(seen, testing::ElementsAre(test.cells));
        }
    }
}

TEST_F(HintTest, TheFocusPulsesInItsPlaceUntilTheFirstMove) {
    Stage stage = WithoutRefill({"R R B", "G Y R", "G B Y", "Y G P"});
    // Cells are numbered along rows of nine, so 9 is x 0, y 1.
    stage.focus = {9};
    Start(stage);
    game.Frames(210);
    EXPECT_NEAR(Cell(0, 1).m_item->GetNode().LocalScale().x, 1.2f, 0.02f);
    EXPECT_THAT(Hinted(), testing::IsEmpty());

    // The board left is G Y B, G B Y, Y G P, where moving the last G to the left lines up three,
    // so a hint can follow.
    Play({2, 1}, {2, 0});
    EXPECT_FALSE(Match().m_IsFocus);
    game.Frames(185);
    EXPECT_THAT(Hinted(), testing::Not(testing::IsEmpty()));
}

TEST_F(HintTest, GravityArrowsRunAgainOnlyWhereSomethingDoesNotFallDown) {
    const auto showsArrow = [] { return Cell(2, 1).m_GravityDisplayer->m_target->IsEnabled(); };
    for (const bool isSideways : {true, false}) {
        Start(StageFromRows({"R R B", isSideways ? "G/L Y/L R/L" : "G Y R"}));
        EXPECT_TRUE(game.RunUntil(showsArrow, 1));
        game.Frames(120);
        EXPECT_FALSE(showsArrow());
        // RunUntil gives false when the time runs out, so on the plain board this waits the whole
        // span to see that no arrow returns.
        EXPECT_EQ(game.RunUntil(showsArrow, 7), isSideways);
    }
}

}  // namespace
