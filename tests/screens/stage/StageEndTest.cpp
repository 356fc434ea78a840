/*
 * Plays stages to a win or a loss and checks the windows that follow: coins, bank, gift and star
 * exchange after a win, and the offer of more moves after a loss. The two suites are aliases of
 * one fixture, whose helpers reach a stage, end it and work the buttons. Many tests press again at
 * an awkward moment, because a reward or a price must count once however the presses fall. Others
 * move the clock or start the app again to see what the save keeps.
 */
#include <climits>

#include "frame/data/TableDataManager.h"
#include "frame/time/TimeManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "screens/stage/GameResultWindow.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "support/RewardTest.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

using ResultWindowTest = RewardTest;
using ContinueWindowTest = RewardTest;

TEST_F(ResultWindowTest, CountsTheCoinsStarByStarAndFillsTheBankToItsCap) {
    ArriveAt(4);
    // The bank starts 150 below its cap. It first gains 100, and the next gain would reach 3,050
    // but is cut to 3,000, where the text also drops the cap.
    Assets().UpdateReservesCoin(2850);
    Win(3);
    Names rewards, bank;
    for (int step = 0; step < 300; ++step, game.Frames(1)) {
        if (rewards.empty() || rewards.back() != TextOf("Reward")) rewards.push_back(TextOf("Reward"));
        if (bank.empty() || bank.back() != TextOf("Bank")) bank.push_back(TextOf("Bank"));
    }
    // The stars add 5, 10 and 15 coins, which is 30 in all for three.
    EXPECT_THAT(rewards, ElementsAre("+0", "+5", "+15", "+30"));
    EXPECT_THAT(bank, ElementsAre("2,850\n/3,000", "2,950\n/3,000", "3,000"));
    EXPECT_EQ(Assets().GetReservesCoin(), 3000);
    EXPECT_TRUE(game.Find("Bank")->GetInChildren<TweenScale>()->IsEnabled());
    EXPECT_NE(Services().ads.StatusOf(platform::AdFormat::Banner), platform::LocalAdMediation::Status::OnScreen);
}

TEST_F(ResultWindowTest, CountersOfTheSaveStopAtTheTopOfTheirRange) {
    game.FinishStartUp();
    // The app quits before the save is changed, and Relaunch then starts it from the values
    // written here.
    game.App().Quit();
    // Counters at the top of their range in the store, and a bank far above its cap.
    Saved().gameInfo.currentStage = 4;
    Saved().gameAsset.MyReservesGold = INT_MAX;
    Saved().SaveData();
    TimeDataSave times = TimeDataSave::Load();
    times.m_dayCounter = INT_MAX;
    times.Save();
    FirebaseManager::LogDataSave days = FirebaseManager::LogDataSave::Load(TimeManager::Instance()->Now());
    days.m_retentionCounter = INT_MAX;
    days.Save();

    // A new day would raise both day counters. At INT_MAX another step would overflow, so they
    // have to stay where they are.
    game.Clock().Advance(std::chrono::days(1));
    Relaunch();
    Enter(4);
    WinAndWatch(3);
    EXPECT_EQ(TextOf("Bank"), "3,000");
    EXPECT_EQ(FirebaseManager::Instance()->GetRetentionCounter(), INT_MAX);
    EXPECT_THAT(TakeEvents(), Contains(R"(Day_Counter{"Day":2147483647,"Stage":4})"));
}

TEST_F(ResultWindowTest, TheLastPressDuringThePresentationRunsAtItsEnd) {
    ArriveAt(4);
    Win(3);
    // 25 frames in, the presentation is still running. Back and then Next are pressed, and only
    // the later one may take effect.
    game.Frames(25);
    game.Back();
    game.Press("Next");
    game.Frames(60);
    // The presses must not cut the presentation short: the window is still up after 60 more
    // frames. It then leads to stage 5 with all 30 coins paid.
    EXPECT_THAT(game.Windows(), ElementsAre("game_result_window"));
    game.Frames(120);
    EXPECT_EQ(Match().m_StageIndex, 5);
    EXPECT_EQ(Coins(), 30);
}

TEST_F(ResultWindowTest, ReplayOverridesAPressThatIsWaiting) {
    ArriveAt(4);
    Win(1);
    game.Frames(25);
    game.Press("Next");
    // The star lands while the window is closing.
    ASSERT_TRUE(
        game.RunUntil([&] { return game.Find("Socket")->Parent()->GetInChildren<ResultStarAni>()->IsRunning(); }));
    // Eight more frames bring the window to its closing, with Next already waiting. Replay must
    // win, so the stage stays 4 and does not become 5.
    game.Frames(8);
    Press({"Replay"});
    EXPECT_EQ(Match().m_StageIndex, 4);
    EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame);
}

TEST_F(ResultWindowTest, NextLeadsToTheMapAfterAnOlderStageAndAfterTheLast) {
    ArriveAt(4);
    for (const int stage : {2, 4}) {
        // The last stage is set to 4 in both rounds, so stage 2 is an older one and stage 4 is the
        // last itself.
        StageItemManager::Instance()->LastStage = 4;
        Enter(stage);
        WinAndWatch(1);
        Press({"Next"});
        EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) << stage;
    }
}

TEST_F(ResultWindowTest, TheGiftCoolsDownForHalfAnHour) {
    ArriveAt(4);
    WinAndWatch(1);
    const int boosters = Boosters();
    WatchVideo("AdChest");
    OpenChest();
    WatchVideo("AdMore");
    Hammer("Receive");
    game.Frames(30);
    // One star pays 5 coins, so the gift accounts for the other 300, and the reward text includes
    // both.
    EXPECT_EQ(Coins(), 305);
    EXPECT_EQ(Boosters(), boosters + 2);
    EXPECT_EQ(TextOf("Reward"), "+305");
    EXPECT_EQ(TextOf("CoolDown"), "29:59");

    Press({"Replay"});
    WinAndWatch(2);
    EXPECT_THAT(game.Buttons(), Contains("AdCoins"));
    EXPECT_THAT(game.Buttons(), Not(Contains("AdChest")));
    // The half hour passes on the test's clock. The chest is then looked for in the window of the
    // next win, where no countdown may be left.
    game.Clock().Advance(std::chrono::minutes(30));
    Press({"Replay"});
    WinAndWatch(3);
    EXPECT_THAT(game.Buttons(), Contains("AdChest"));
    EXPECT_EQ(game.Find("CoolDown"), nullptr);
}

TEST_F(ResultWindowTest, TheStarExchangeChargesOnce) {
    ArriveAt(4);
    Assets().AddStar(20);
    WinAndWatch(1);
    const int boosters = Boosters();
    Hammer("Exchange");
    game.Back();
    OpenChest();
    Hammer("Receive");
    EXPECT_THAT(game.Windows(), ElementsAre("game_result_window"));
    // The price is 7 stars. A second charge would leave 9 instead of 16.
    EXPECT_EQ(TextOf("Exchange"), "16/7");
    EXPECT_EQ(Boosters(), boosters + 2);
}

TEST_F(ResultWindowTest, TheLevelTitleAndTheFreePriceAreNotTranslated) {
    ArriveAt(20);
    // The language changes before either window opens, so a text that stays English does so by
    // rule and not because it was built earlier.
    TableDataManager::Instance()->CurrentLanguage(TableDataManager::Language::FR);
    WinAndWatch(1);
    EXPECT_EQ(TextOf("Title"), "Level 20");
    Press({"Replay"});
    Lose();
    EXPECT_EQ(TextOf("Price"), "FREE");
    EXPECT_EQ(TextOf("GiveUp"), "Abandonner");  // the rest of the window is in French
}

TEST_F(ContinueWindowTest, FromStage21ItTakesAVideoAndThenCoins) {
    ArriveAt(21);
    Lose();
    EXPECT_EQ(game.Find("Price"), nullptr);
    WatchVideo("Continue");
    EXPECT_EQ(MovesLeft(), 5);

    // Too few coins lead to the shop, whose free coins make up the difference.
    Assets().AddCoin(400);
    LoseAgain();
    EXPECT_EQ(TextOf("Price"), "500");
    Press({"Continue", "FreeCoins"});
    WatchVideo("OK");
    // Goes back until only the continue window is left, however many windows the shop has put on
    // top of it.
    while (game.Windows().size() > 1) {
        game.Back();
        game.Settle();
    }
    EXPECT_EQ(TextOf("Balance"), "600");
    // Empties the list of events, so that the count below covers only the purchase.
    TakeEvents();
    Hammer("Continue");
    // One charge of 500 leaves 100 coins, and the next offer in the same stage costs 900.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_THAT(TakeEvents(), Contains(R"(Gold_Use{"Stage":21,"Continu":500})").Times(1));

    LoseAgain();
    EXPECT_EQ(TextOf("Price"), "900");
}

TEST_F(ContinueWindowTest, WithoutAVideoTheFirstIsFree) {
    game.Settings().Set("ads.units.rewardedVideo", std::string());
    ArriveAt(21);
    Lose();
    // The case means something only if no video is ready, so the test stops here otherwise.
    ASSERT_FALSE(AdManager::Instance()->IsAdRewardedReady());
    Hammer("Continue");
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(MovesLeft(), 5);
}

TEST_F(ContinueWindowTest, APressJustAfterTheVideoDoesNotContinueTwice) {
    ArriveAt(21);
    Lose();
    const Vec2 button = game.PixelOf(*game.Find("Continue"));
    for (int delay = 0; delay < 3; ++delay) {
        // Each round puts the match back to its first failure, so that Continue asks for a video
        // again.
        Match().CountineFail = 0;
        Match().SetMatchState(MatchState::GameFail);
        const int moves = MovesLeft();
        game.Settle();
        Press({"Continue"});
        SitThroughVideo();
        game.Press("CloseAd");
        // The press comes 0, 1 or 2 frames after the ad is closed, to hit the gap before the
        // window has gone.
        game.Frames(delay);
        // Down and up are posted as raw events at the remembered spot, which works even when the
        // button is no longer there to be found.
        for (const auto type : {platform::Event::Type::PointerDown, platform::Event::Type::PointerUp}) {
            game.App().Post({.type = type, .x = button.x, .y = button.y});
        }
        game.Frames(300);
        // The moves were read in this round, so one continue gives 5 more and a second would give
        // 10.
        EXPECT_EQ(MovesLeft(), moves + 5) << delay;
    }
}

TEST_F(ContinueWindowTest, GivingUpCountsOneFailedPlayAndOffersAnother) {
    ArriveAt(20);
    Lose();
    EXPECT_EQ(TextOf("Price"), "FREE");
    game.Back();
    game.Settle();
    EXPECT_THAT(game.Windows(), ElementsAre("game_over_window"));
    Press({"Replay"});
    EXPECT_EQ(Match().m_StageIndex, 20);
    EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame);
    // Starting the stage again after giving up must not add a second play or failure to the one
    // that was lost.
    EXPECT_EQ(Saved().SSD_GetData(20).m_totalPlayCnt, 1);
    EXPECT_EQ(Saved().SSD_GetData(20).m_totalFailCnt, 1);
}

}  // namespace
