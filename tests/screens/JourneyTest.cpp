#include "frame/Numbers.h"
#include "support/RewardTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class JourneyTest : public RewardTest {
protected:
    /// Coins, stars, and the reserve.
    std::array<int, 3> Balances() const { return {Coins(), Assets().GetStar(), Assets().GetReservesCoin()}; }
    static bool IsOnMap() { return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap); }
    /// The map takes no press while it shows the stars of the stage just left.
    void WaitForMap() {
        game.Frames(300);
        ASSERT_TRUE(IsOnMap());
    }
};

TEST_F(JourneyTest, FromTheFirstLaunchToTheNext) {
    game.Settle();
    EXPECT_THAT(game.Windows(), ElementsAre("agreement_window"));
    Press({"Accept"});
    ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance()->HasStartedUp(); }));
    game.Settle();

    ASSERT_EQ(Match().m_StageIndex, 1);
    WinAndWatch(2);
    const int firstScore = Match().GameScore;
    EXPECT_THAT(Balances(), ElementsAre(15, 2, 200));
    EXPECT_EQ(TextOf("Title"), "Level 1");
    EXPECT_EQ(TextOf("Reward"), "+15");
    EXPECT_EQ(TextOf("Bank"), "200\n/3,000");

    Press({"Next"});
    ASSERT_EQ(Match().m_StageIndex, 2);
    Lose();
    EXPECT_EQ(TextOf("Price"), "FREE");
    Press({"Continue"});
    EXPECT_EQ(MovesLeft(), 5);
    LoseAgain();
    Press({"GiveUp"});
    EXPECT_THAT(game.Windows(), ElementsAre("game_over_window"));
    Press({"Quit"});
    WaitForMap();
    EXPECT_THAT(Balances(), ElementsAre(15, 2, 200));
    EXPECT_EQ(Saved().SSD_GetData(2).m_totalFailCnt, 1);

    // A better result pays only for the new star, and a worse one takes nothing away.
    Press({"Stage1"});
    WinAndWatch(3);
    const int secondScore = Match().GameScore;
    EXPECT_THAT(Balances(), ElementsAre(30, 3, 300));
    Press({"Replay"});
    WinAndWatch(1);
    const int bestScore = std::max({firstScore, secondScore, Match().GameScore});
    EXPECT_THAT(Balances(), ElementsAre(30, 3, 300));
    EXPECT_EQ(TextOf("Reward"), "+0");
    EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("Close", "Exchange", "Replay", "Next"));

    Press({"Next"});
    ASSERT_EQ(Match().m_StageIndex, 2);
    WinAndWatch(3);
    EXPECT_THAT(Balances(), ElementsAre(60, 6, 600));
    Press({"Close"});
    WaitForMap();

    const int boosters = Boosters();
    Press({"Stars"});
    OpenChest();
    Press({"Receive"});
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(TextOf("Stars"), "1/7");

    // The next launch brings the day's reward on top.
    game.Restart();
    game.FinishStartUp();
    game.Settle();
    ASSERT_THAT(game.Windows(), ElementsAre("daily_reward_window"));
    const std::optional<int> giftCoins = ParseNumber<int>(TextOf("Amount"));
    EXPECT_THAT(Balances(), ElementsAre(60 + giftCoins.value_or(0), 1, 600));
    EXPECT_EQ(Boosters(), boosters + 2 + (giftCoins ? 0 : 1));
    EXPECT_EQ(Saved().gameInfo.currentStage, 3);
    EXPECT_EQ(Saved().SSD_GetData(1).m_bestStartCnt, 3);
    EXPECT_EQ(Saved().SSD_GetData(1).m_bestScore, bestScore);
    EXPECT_EQ(Saved().gameAchivenment.BestScore, std::max(bestScore, Saved().SSD_GetData(2).m_bestScore));
}

}  // namespace
