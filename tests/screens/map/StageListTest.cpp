/*
 * Tests the scrolling list of stage buttons: what each button shows, which stages can be started,
 * how the list scrolls and how it presents a stage just cleared. Face turns a button's state into
 * a short string, and ClearAndReturn imitates a played stage without a match. While new stars are
 * being shown, the list holds back presses through GameManager's touch flag, so several tests
 * check that the flag is given back.
 */
#include "engine/ui/LoopGridView.h"
#include "match/MatchManager.h"
#include "support/MapTest.h"

using testing::Contains;
using testing::Not;

namespace {

class StageListTest : public MapTest {
protected:
    /// "next", "locked", or an asterisk for each star.
    static std::string Face(int stage) {
        // Only stages in or near the view have a button; the others are reported as null.
        const StageItem* item = Stages().FindStageToStageIndex(stage);
        if (!item) return "out of sight";
        // The parts are joined rather than chosen between, so a button in two states at once gives
        // a text such as "nextlocked" and fails the comparison.
        std::string face = item->m_Select->IsActive() ? "next" : "";
        if (item->m_Cover->IsActive()) face += "locked";
        for (const Node* star : item->m_Stars) face += star->IsActiveInHierarchy() ? "*" : "";
        return face;
    }

    /// Plays a stage as far as the list can tell, and comes back to the map.
    void ClearAndReturn(int stage, int stars) {
        GameManager::Instance()->SetGameState(GAMESTATE::Main);
        Saved().SSD_GetData(stage).m_bestStartCnt = stars;
        // The stage and the end-of-game flag have to be set before the map is entered, because
        // arriving there is what starts the star display.
        Stages().NowPlayStage = Stages().NowPlayEndStage = stage;
        Stages().IsGameEndAction(true);
        GameManager::Instance()->SetGameState(GAMESTATE::WorldMap);
        game.Frames(3);
    }
};

TEST_F(StageListTest, ShowsClearedNextAndLockedStagesWhereThePlayerHasGotTo) {
    ReturnHavingCleared(0);
    EXPECT_EQ(Face(1), "next");
    EXPECT_EQ(Face(2), "locked");

    ReturnHavingCleared(122);
    EXPECT_EQ(Face(1), "out of sight");
    EXPECT_EQ(Face(121), "**");
    EXPECT_EQ(Face(122), "***");
    EXPECT_EQ(Face(123), "next");
    EXPECT_EQ(Face(124), "locked");
}

TEST_F(StageListTest, StartsOnlyStagesWithinReach) {
    for (const auto& [button, stage] : {std::pair{"Stage13", 13}, {"Stage14", 14}, {"Play", 14}, {"Stage15", 0}}) {
        // Going back to the map anew resets the stage index, so the locked Stage15 is expected to
        // leave 0 and not the 14 of the round before.
        ReturnHavingCleared(13);
        Press(button);
        EXPECT_EQ(MatchManager::Instance()->m_StageIndex, stage) << button;
    }
}

TEST_F(StageListTest, ASavedStageOutsideTheGameIsBroughtWithinIt) {
    ReturnHavingCleared(-5);
    EXPECT_EQ(Face(1), "next");

    // The number still fits a 32-bit int, so it is the game's own limit of 300 stages that must
    // catch it. With all of them cleared, Play has nowhere to go.
    ReturnHavingCleared(2'000'000'000);
    EXPECT_EQ(Face(300), "*");
    Press("Play");
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
}

TEST_F(StageListTest, ScrollsToTheEndWithOnlyTheButtonsThatFit) {
    ReturnHavingCleared(0);
    // A drag that begins on one button and ends on another must not count as a press.
    game.Drag(playtest::Driver::PixelOf(*game.Find("Stage5")), playtest::Driver::PixelOf(*game.Find("Stage4")));
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));

    for (int drags = 0; drags < 60; ++drags) game.Drag({270, 800}, {270, 400});
    game.Frames(60);
    EXPECT_THAT(game.Buttons(), Contains("Stage300"));
    EXPECT_THAT(game.Buttons(), Not(Contains("Stage1")));

    // Counts the buttons that exist anywhere under the list: 300 stages in rows of four would need
    // 75 rows, so buttons have to be reused while scrolling.
    int made = 0;
    Stages().GetNode().ForEachNode([&made](Node& node) { made += node.Get<StageItem>() ? 1 : 0; });
    EXPECT_LE(made, 6 * 4) << "the view touches six rows at most";
}

TEST_F(StageListTest, ShowsTheStarsOfAClearedStageOneByOneAndTakesNoPressMeanwhile) {
    ReturnHavingCleared(100);
    ClearAndReturn(6, 3);
    for (const char* face : {"*", "**", "***"}) {
        EXPECT_EQ(Face(6), face);
        game.Press("Stage7");
        // One more star appears every 17 frames, so the display is over after 3 * 17 = 51.
        game.Frames(17);
    }
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
    EXPECT_FALSE(Stages().IsGameEndAction());
    game.Press("Stage7");
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch));
}

TEST_F(StageListTest, AStarDisplayThatIsCutShortGivesTheButtonsBack) {
    const Action interruptions[] = {[this] { game.Press("Play"); }, [] { Stages().ItemAllRePostion(200); }};
    for (const Action& interrupt : interruptions) {
        ReturnHavingCleared(10);
        ClearAndReturn(6, 3);
        ASSERT_FALSE(GameManager::Instance()->IsTouch());
        interrupt();
        EXPECT_TRUE(GameManager::Instance()->IsTouch());
    }
}

TEST_F(StageListTest, OnlyClearingTheNewestStageMovesThePlayerOn) {
    // Clearing stage 1 with nothing cleared moves on to 1; replaying it with 2 cleared must leave
    // 2.
    for (const auto& [before, cleared] : {std::pair{0, 1}, {2, 2}}) {
        ReturnHavingCleared(before);
        Press("Stage1");
        MatchManager::Instance()->SetMatchState(MatchState::GameClear);
        EXPECT_EQ(Stages().CompleteStage, cleared);
        EXPECT_EQ(GameData::LoadData()->gameInfo.currentStage, cleared + 1);
        EXPECT_EQ(Stages().NowPlayEndStage, 1);
    }
}

}  // namespace
