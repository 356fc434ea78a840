#include "frame/Numbers.h"
#include "support/RewardTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class JourneyTest : public RewardTest {
protected:
    using Rates = PlayerAssetManager;
    /// What a clear pays in coins when it betters the stage's best stars from `before` to `after`.
    static int StarCoins(int before, int after) {
        constexpr std::array kCoins{Rates::RESULT_StAR_COIN1, Rates::RESULT_StAR_COIN2, Rates::RESULT_StAR_COIN3};
        int coins = 0;
        for (int star = before + 1; star <= after; ++star) coins += kCoins[star - 1];
        return coins;
    }
    /// The balances after those new stars: the coins above, one star each and a share of the bank each.
    static std::array<int, 3> Plus(std::array<int, 3> balances, int before, int after) {
        const int stars = std::max(after - before, 0);
        return {balances[0] + StarCoins(before, after), balances[1] + stars,
                std::min(balances[2] + stars * Rates::RESERVES_COIN, Rates::RESERVES_COIN_MAX)};
    }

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
    std::array<int, 3> expected = Plus({0, 0, 0}, 0, 2);
    EXPECT_THAT(expected, ElementsAre(15, 2, 200));  // the figures of the rules themselves
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(TextOf("Title"), "Level 1");
    EXPECT_EQ(TextOf("Reward"), "+" + std::to_string(StarCoins(0, 2)));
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
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(Saved().SSD_GetData(2).m_totalFailCnt, 1);
    EXPECT_EQ(Saved().SSD_GetData(2).m_bestStartCnt, 0);
    EXPECT_EQ(Saved().gameInfo.currentStage, 2);

    // A better result pays only for the new star, and a worse one takes nothing away.
    Press({"Stage1"});
    WinAndWatch(3);
    const int secondScore = Match().GameScore;
    expected = Plus(expected, 2, 3);
    EXPECT_THAT(expected, ElementsAre(30, 3, 300));
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(TextOf("Reward"), "+" + std::to_string(StarCoins(2, 3)));
    Press({"Replay"});
    WinAndWatch(1);
    const int bestScore = std::max({firstScore, secondScore, Match().GameScore});
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(TextOf("Reward"), "+0");
    EXPECT_EQ(Saved().SSD_GetData(1).m_bestStartCnt, 3);
    EXPECT_EQ(Saved().SSD_GetData(1).m_bestScore, bestScore);
    EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("Close", "Exchange", "Replay", "Next"));

    Press({"Next"});
    ASSERT_EQ(Match().m_StageIndex, 2);
    WinAndWatch(3);
    expected = Plus(expected, 0, 3);
    EXPECT_THAT(expected, ElementsAre(60, 6, 600));
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(TextOf("Bank"), "600\n/3,000");
    Press({"Close"});
    WaitForMap();
    EXPECT_EQ(Saved().gameInfo.currentStage, 3);

    // The first exchange costs 5 stars, the next one 7.
    const int boosters = Boosters();
    Press({"Stars"});
    OpenChest();
    Press({"Receive"});
    EXPECT_THAT(game.Windows(), IsEmpty());
    expected[1] -= 5;
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(Boosters(), boosters + 2);
    EXPECT_EQ(TextOf("Stars"), std::to_string(expected[1]) + "/7");

    // The next launch brings the day's reward on top.
    game.Restart();
    game.FinishStartUp();
    game.Settle();
    ASSERT_THAT(game.Windows(), ElementsAre("daily_reward_window"));
    const std::optional<int> giftCoins = ParseNumber<int>(TextOf("Amount"));
    EXPECT_THAT(Balances(), ElementsAre(expected[0] + giftCoins.value_or(0), expected[1], expected[2]));
    EXPECT_EQ(Boosters(), boosters + 2 + (giftCoins ? 0 : 1));
    EXPECT_EQ(Saved().gameInfo.currentStage, 3);
    EXPECT_EQ(Saved().SSD_GetData(1).m_bestStartCnt, 3);
    EXPECT_EQ(Saved().SSD_GetData(1).m_bestScore, bestScore);
    EXPECT_EQ(Saved().gameAchivenment.BestScore, std::max(bestScore, Saved().SSD_GetData(2).m_bestScore));
}

}  // namespace
