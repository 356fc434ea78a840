/*
 * Wins a small stage and follows the bonus time up to GameClear, in which the moves left become
 * bonus pieces and are scored. `Win` has to run first, as it leaves the match at the start of that
 * phase. A test then lets it run out, or taps once the skip is offered, and reads the result from
 * the combo factor, the score and the pieces left. The last two tests stay in normal play and
 * check the pieces that are given as rewards.
 */
#include <climits>

#include "screens/stage/UI_ThreeMatch.h"
#include "support/BoardTest.h"

namespace {

class BonusTimeTest : public BoardTest {
protected:
    /// Meets the goal with the first move, which leaves `moves`, and returns as the bonus time begins.
    void Win(Stage stage, int moves) {
        // The winning move uses one itself: 40 left needs a limit of 41.
        stage.limit_Move = moves + 1;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
        Start(stage);
        // Brings the red of the second row up beside the two in the first, which meets the goal of
        // 3 exactly.
        Play({2, 1}, {2, 0});
        ASSERT_EQ(Match().m_MatchState, MatchState::BonusTime);
    }

    void ExpectCleared() {
        EXPECT_TRUE(game.RunUntil([] { return Match().m_MatchState == MatchState::GameClear; }));
        game.Frames(90);
        EXPECT_FALSE(IsSkipOffered());
    }

    static bool IsSkipOffered() { return UI_ThreeMatch::Instance()->m_MatchPause->IsActive(); }
    /// Each adds one to the factor as it is scored.
    static int BonusPiecesScored() { return Match().BonusComboCnt - 1; }
    static int CountPieces(ItemType type) {
        return std::ranges::count_if(Match().m_ListBoard,
                                     [type](Board* cell) { return cell->m_item && cell->m_item->m_ItemType == type; });
    }

    const Rows kBoard{"R R B G", "G Y R P", "P O G Y", "Y G O B-"};
};

TEST_F(BonusTimeTest, WithoutAMoveLeftOnlyTheSpecialPiecesBurst) {
    Win(WithoutRefill(kBoard), 0);
    ExpectCleared();
    EXPECT_EQ(BonusPiecesScored(), 0);
    EXPECT_EQ(Match().GetSpecialItem(), nullptr);
    // Of 15 plain pieces the winning move takes 3, and the B- in the bottom row takes the 3 beside
    // it.
    EXPECT_EQ(CountPieces(ItemType::Normal), 9);
}

TEST_F(BonusTimeTest, EveryMoveBecomesABonusPieceThoughThereAreMoreMovesThanPieces) {
    Win(StageFromRows(kBoard), 40);
    ExpectCleared();
    EXPECT_EQ(BonusPiecesScored(), 40);
    EXPECT_EQ(Match().GetSpecialItem(), nullptr);
}

TEST_F(BonusTimeTest, MovesThatFindNoPieceAnyMoreAreScoredAllTheSame) {
    // The 13 pieces left after the win cannot become 40 bonus pieces, and no new ones fall in.
    Win(WithoutRefill(kBoard), 40);
    ExpectCleared();
    EXPECT_EQ(BonusPiecesScored(), 40);
    EXPECT_EQ(CountPieces(ItemType::Normal), 0);
}

TEST_F(BonusTimeTest, ATapSkipsToTheScore) {
    for (const Stage& stage : {StageFromRows(kBoard), WithoutRefill(kBoard)}) {
        Win(stage, 40);
        ASSERT_TRUE(game.RunUntil(IsSkipOffered));
        const int score = Match().GameScore;
        game.TapAt({270, 480});
        EXPECT_TRUE(game.RunUntil([] { return Match().m_MatchState == MatchState::GameClear; }, 1));
        EXPECT_EQ(BonusPiecesScored(), 40);
        // The factors 1 to 40 alone add up to 820.
        EXPECT_GT(Match().GameScore, score + 40 * 41 / 2);
        EXPECT_GT(CountPieces(ItemType::BonusBomb) + CountPieces(ItemType::BonusCross), 0) << "they stay on the board";
    }
}

TEST_F(BonusTimeTest, TheBonusScoreAndItsFactorHoldAtTheLargestNumber) {
    Win(StageFromRows(kBoard), 40);
    ASSERT_TRUE(game.RunUntil(IsSkipOffered));
    // Five more pieces bring the factor to the largest int; the rest must leave it there, and the
    // score has to stop at the same number instead of wrapping.
    Match().BonusComboCnt = INT_MAX - 5;
    game.TapAt({270, 480});
    EXPECT_TRUE(game.RunUntil([] { return Match().m_MatchState == MatchState::GameClear; }, 1));
    EXPECT_EQ(Match().BonusComboCnt, INT_MAX);
    EXPECT_EQ(Match().GameScore, INT_MAX);
}

TEST_F(BonusTimeTest, RewardPiecesReplacePlainOnes) {
    // With one plain piece on the board the gift has a single place to go, and the two line pieces
    // must stay.
    const Stage onePlainPiece = WithoutRefill({"R- R| G"});

    const std::pair<int, const char*> adRewards[] = {{0, "G-"}, {1, "G|"}, {2, "Gx"}, {3, "G*"}, {4, "@"}, {5, "G"}};
    for (const auto& [item, piece] : adRewards) {
        Start(onePlainPiece);
        Match().AdReward_Item(item);
        game.Frames(60);
        EXPECT_EQ(Picture(), Rows{std::string("R- R| ") + piece});
        ExpectSoundBoard();
    }

    for (const int count : {0, 1, 2}) {
        Start(WithoutRefill({"R- R| G B"}));
        int calls = 0;
        Match().Continue_BonusItem(count, [&calls] { ++calls; });
        game.Frames(120);
        EXPECT_EQ(calls, 1);
        // The comparison gives 0 or 1, so a second bomb would fail too.
        EXPECT_EQ(CountPieces(ItemType::Bomb), count >= 1);
        EXPECT_EQ(CountPieces(ItemType::Rainbow), count >= 2);
    }
}

TEST_F(BonusTimeTest, AGiftForAPieceWithoutAColourTakesOneInPlay) {
    Start(WithoutRefill({"R- Y| G"}));
    Cell(2, 0).m_item->SetColor(ColorType::None);
    Match().AdReward_Item(0);
    game.Frames(60);
    const Item& gift = *Cell(2, 0).m_item;
    EXPECT_EQ(gift.m_ItemType, ItemType::Line_X);
    EXPECT_THAT(Match().m_AppearColor, testing::Contains(gift.m_Color));
    ExpectSoundBoard();
}

}  // namespace
