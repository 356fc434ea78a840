#include "frame/data/TableDataManager.h"
#include "screens/rewards/RewardBox.h"
#include "support/RewardTest.h"

namespace {

using namespace std::chrono_literals;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::Ge, testing::IsEmpty, testing::Le;

class GiftsTest : public RewardTest {
protected:
    /// Launches the game that much later, and gives the windows that greet the player.
    Names ReturnAfter(std::chrono::hours absence) {
        game.FinishStartUp();
        game.Clock().Advance(absence);
        game.Restart();
        game.FinishStartUp();
        game.Frames(120);
        return game.Windows();
    }

    /// Starts a stage that is sure to get a box, with that prize, and waits until the box hovers.
    void MeetBox(const FreeBox& prize) {
        TableDataManager::Instance()->m_FreeBoxlist = {{.reward = 999, .rate1 = 0}, prize};
        MatchManager::Instance()->RewardBox->Percentage = 100;
        UseBoard(SmallStage());
        game.Frames(29 * 60);
        EXPECT_EQ(game.Find("RewardBox"), nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return game.Find("RewardBox") != nullptr; }, 91));
        game.Frames(8 * 60);
    }
};

TEST_F(GiftsTest, TheDailyRewardComesOnceADay) {
    ReturnAfter(0h);
    for (int day = 0; day < 12; ++day) {
        const int coins = Coins();
        const int boosters = Boosters();
        ASSERT_THAT(ReturnAfter(23h), ElementsAre("daily_reward_window"));
        if (TextOf("Amount").ends_with(" x1")) {
            EXPECT_EQ(Boosters(), boosters + 1);
            EXPECT_EQ(Coins(), coins);
        } else {
            EXPECT_EQ(std::to_string(Coins() - coins), TextOf("Amount"));
            EXPECT_EQ(Boosters(), boosters);
        }
        // It has been granted, whether or not the window is closed.
        const int owned = Coins() + Boosters();
        EXPECT_THAT(ReturnAfter(1h), IsEmpty());
        EXPECT_EQ(Coins() + Boosters(), owned);
    }
}

TEST_F(GiftsTest, EachHotTimeGiftComesOnceADay) {
    // The gifts begin on the day after the first launch.
    ReturnAfter(24h);
    // From 9:00 to 11:00, from 12:00 to 20:00, from 21:00 to 11:00, and from 12:00 to 20:00.
    for (const auto absence : {2h, 8h, 14h, 8h}) {
        const int coins = Coins();
        ASSERT_THAT(ReturnAfter(absence), ElementsAre("ad_reward_window"));
        OpenChest();
        Press({"Receive"});
        EXPECT_THAT(ReturnAfter(1h), IsEmpty());
        EXPECT_EQ(Coins(), coins + 500);
    }
}

TEST_F(GiftsTest, TheBoxHoldsAFewCoinsAndItsPrizeTakesTheVideo) {
    ArriveAt(23);
    const FreeBox twoBombs{.type = 1, .kind = "item2", .reward = 2, .rate1 = 1};
    const int bombs = Assets().GetItemCount(1);
    for (const bool watches : {false, true}) {
        Assets().SubCoin(Coins());
        MeetBox(twoBombs);
        EXPECT_THAT(TakeEvents(), Contains(R"(Ad_Location{"Stage":23,"RewardBox_Validate":1})").Times(1));
        Press({"RewardBox"});
        OpenChest();
        const std::string shown = TextOf("Slot");
        if (watches) WatchVideo("AdMore");
        Press({"Receive"});
        EXPECT_THAT(Coins(), AllOf(Ge(1), Le(5)));
        EXPECT_EQ("x" + std::to_string(Coins()), shown);
        EXPECT_EQ(Assets().GetItemCount(1), bombs + (watches ? 2 : 0));
        EXPECT_FALSE(game.RunUntil([&] { return game.Find("RewardBox") != nullptr; }, 150));
    }
}

TEST_F(GiftsTest, NoBoxFliesBeforeStage23) {
    ArriveAt(22);
    MatchManager::Instance()->RewardBox->Percentage = 100;
    UseBoard(SmallStage());
    EXPECT_FALSE(game.RunUntil([&] { return game.Find("RewardBox") != nullptr; }, 125));
}

}  // namespace
