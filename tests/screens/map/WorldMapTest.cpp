/*
 * Tests the map screen around the stage list: the rating prompt, the bar with its counters, the
 * fold-out menu and the moving scenery. ReturnHavingCleared sets up the player's progress, after
 * which values are changed through Assets or Saved and read back from the labels. The counters and
 * the menu are animated, so many checks depend on the exact number of frames run before them.
 * Settings and stored values are checked across a relaunch as well.
 */
#include <climits>

#include "frame/sound/SoundManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "frame/windows/WindowManager.h"
#include "screens/map/BackgroundScrolling.h"
#include "screens/map/UI_WorldMap.h"
#include "support/MapTest.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using WorldMapTest = MapTest;

TEST_F(WorldMapTest, AsksForARatingOnArrivalUnlessSomethingSpeaksAgainstIt) {
    // Clears the remembered answer and then leaves and re-enters the map, since the prompt is
    // decided on arrival. A false result can therefore not come from an earlier answer.
    const auto asksOnArrival = [] {
        Saved().gameOption.RateRecodeChk = false;
        GameManager::Instance()->SetGameState(GAMESTATE::Main);
        GameManager::Instance()->SetGameState(GAMESTATE::WorldMap);
        return WindowManager::Instance()->IsActive(WindowIds::rate_window);
    };
    ReturnHavingCleared(100);
    EXPECT_FALSE(asksOnArrival());

    ReturnHavingCleared(99);
    UI_WorldMap::Instance()->isNextLevel(true);
    EXPECT_FALSE(asksOnArrival());

    // Starting over drops the next-level flag set above, so that hot time is the only thing left
    // to speak against the prompt.
    ReturnHavingCleared(99);
    EXPECT_FALSE(Bar().m_shopEventIcon->IsActive());
    game.Clock().Advance(std::chrono::hours(3));
    EXPECT_FALSE(asksOnArrival()) << "in hot time";
    EXPECT_TRUE(Bar().m_shopEventIcon->IsActive());

    game.Clock().Advance(std::chrono::hours(3));
    EXPECT_TRUE(asksOnArrival());
}

TEST_F(WorldMapTest, TheBarFollowsStarsAndReserveAndPulsesWhenTheyAreEnough) {
    ReturnHavingCleared(1);
    Assets().AddStar(4);
    Assets().AddReservesCoin(2999);
    EXPECT_EQ(TextOf("Stars"), "4/5");
    EXPECT_EQ(TextOf("Reserve"), "2,999/3,000");
    EXPECT_FALSE(Bar().m_statGiftTween->IsEnabled());
    EXPECT_FALSE(Bar().m_reserveGoinTween->IsEnabled());

    // One more of each reaches the goals of 5 stars and 3,000 coins. The pulse needs a few frames
    // before its scale rises above 1, and a full reserve is shown without its limit.
    Assets().AddStar(1);
    Assets().AddReservesCoin(1);
    game.Frames(10);
    EXPECT_EQ(TextOf("Reserve"), "3,000");
    EXPECT_GT(Bar().m_statGiftTween->GetNode().LocalScale().x, 1);
    EXPECT_GT(Bar().m_reserveGoinTween->GetNode().LocalScale().x, 1);
}

// The store is as open to editing as a snapshot, and what it says is held to the same ranges.
TEST_F(WorldMapTest, ValuesFromTheStoreAreHeldToTheirRangesBeforeTheyAreShown) {
    ReturnHavingCleared(5);
    GameAsset& stored = Saved().gameAsset;
    stored.MyGold = -7;
    // INT_MIN is the hardest negative value, as it has no positive counterpart in an int.
    stored.MyStar = INT_MIN;
    stored.MyReservesGold = 1'000'000'000;
    stored.ExchangesStar = -3;
    stored.MyItemCnt = {-1, -40, INT_MIN};
    Saved().SSD_GetData(4).m_bestStartCnt = 9;
    Saved().SSD_GetData(3).m_totalPlayCnt = -2;
    // The game has 300 stages, so this record must be dropped altogether and not merely corrected.
    Saved().SSD_GetData(777).m_bestScore = 5000;
    Relaunch();

    EXPECT_EQ(TextOf("Coins"), "0");
    EXPECT_EQ(TextOf("Stars"), "0/5");
    EXPECT_EQ(TextOf("Reserve"), "3,000");
    // Fetched anew, as the reference taken before the relaunch may no longer be the live data.
    const GameAsset& held = Saved().gameAsset;
    EXPECT_THAT(held.MyItemCnt, Each(0));
    EXPECT_EQ(Saved().SSD_GetData(4).m_bestStartCnt, 3);
    EXPECT_EQ(Saved().SSD_GetData(3).m_totalPlayCnt, 0);
    EXPECT_FALSE(Saved().stageSaveDatas.contains(777));
    EXPECT_EQ(Stages().CompleteStage, 5);
}

TEST_F(WorldMapTest, TheBarsAmountsKeepClearOfItsPictures) {
    ReturnHavingCleared(1);
    // Compares the rectangles in world space, because the two nodes need not share a parent.
    const auto areaOf = [](const Node& node) { return node.LocalToWorld().Bounds(node.LocalRect()); };
    for (const auto& [counter, picture] :
         {std::pair{"Coins", "Icon"}, {"Coins", "Plus"}, {"Stars", "Icon"}, {"Stars", "Gift"}, {"Reserve", "Icon"}}) {
        const Node& pill = *game.Find(counter);
        EXPECT_FALSE(areaOf(*pill.Find("Amount")).Overlaps(areaOf(*pill.Find(picture)))) << counter << ", " << picture;
    }
}

TEST_F(WorldMapTest, CountsCoinsUpInStepsThatSuitTheGain) {
    ReturnHavingCleared(1);
    const struct {
        int gain, step, steps;
    } kCases[] = {{99, 20, 5}, {150, 50, 3}, {5000, 200, 25}, {5001, 1000, 6}, {50000, 10000, 5}, {500000, 50000, 10}};
    for (const auto [gain, step, steps] : kCases) {
        SCOPED_TRACE(gain);
        // The gains add up from case to case, so each count starts from the balance the last one
        // left.
        const int before = Assets().GetCoin();
        Assets().AddCoin(gain);
        EXPECT_EQ(TextOf("Coins"), std::to_string(before + step));
        game.Frames(steps);
        EXPECT_EQ(TextOf("Coins"), std::to_string(before + steps * step));
        EXPECT_EQ(Bar().m_myCoin->FontSize(), 40);
        game.Frames(1);
        EXPECT_EQ(TextOf("Coins"), Assets().GetCoinSting());
        EXPECT_EQ(Bar().m_myCoin->FontSize(), 30);
    }

    Assets().AddCoin(5000);
    // The text is enlarged to 40 while it counts, and leaving the map midway must not leave it so.
    game.Press("Play");
    EXPECT_EQ(Bar().m_myCoin->FontSize(), 30) << "after a count that was cut short";
}

TEST_F(WorldMapTest, TheMenuFoldsOutEvenWhileItIsFoldingIn) {
    ReturnHavingCleared(1);
    EXPECT_THAT(game.Buttons(), Not(Contains("Settings")));
    Press("Menu");
    // This press starts the folding in, and the next one comes before it has finished. The entries
    // must still end 120 apart, the fifth at 5 * 120 = 600, and not at places derived from
    // halfway.
    game.Press("Menu");
    Press("Menu");
    EXPECT_THAT(game.Buttons(), IsSupersetOf({"GameCenter", "MenuShop", "Settings", "Sound", "Music"}));
    EXPECT_FLOAT_EQ(game.Find("GameCenter")->LocalPosition().y, 120);
    EXPECT_FLOAT_EQ(game.Find("Music")->LocalPosition().y, 600);

    Press("MenuShop");
    EXPECT_THAT(game.Windows(), ElementsAre("shop_window"));
    EXPECT_EQ(game.Find("Options"), nullptr);
}

TEST_F(WorldMapTest, TheMenusSoundSwitchesAreSavedAndShown) {
    ReturnHavingCleared(1);
    Press("Menu");
    Press("Music");
    EXPECT_FALSE(SoundManager::Instance()->isBGMPlaying());
    EXPECT_FALSE(GameData::LoadData()->gameOption.Bg_Snd);

    Relaunch();
    Press("Menu");
    // The sound's mark is checked as well, to show that the two switches are stored separately.
    EXPECT_TRUE(game.Find("Music")->Find("Off")->IsActive());
    EXPECT_FALSE(game.Find("Sound")->Find("Off")->IsActive());
    Press("Music");
    Press("Sound");
    EXPECT_TRUE(SoundManager::Instance()->isBGMPlaying());
    EXPECT_FALSE(SoundManager::Instance()->isEffect());
    EXPECT_FALSE(GameData::LoadData()->gameOption.Effect_Snd);
}

TEST_F(WorldMapTest, TheSceneryPassesWithoutEverLeavingAGap) {
    ReturnHavingCleared(1);
    const auto& road = *game.Find("map_road")->Get<BackgroundScrolling>();
    const float half = road.m_backgrounds[0]->Size().x / 2;
    const float firstStart = road.m_backgrounds[0]->LocalPosition().x;
    bool hasWrapped = false;
    for (int second = 0; second < 160; ++second) {
        game.Frames(60);
        std::vector<float> middles;
        middles.reserve(road.m_backgrounds.size());
        for (const Node* panel : road.m_backgrounds) middles.push_back(panel->LocalPosition().x);
        // The panels move left, so a first panel to the right of its start has been sent back to
        // the end. This must be read before the sort loses track of which panel is which.
        hasWrapped |= middles[0] > firstStart;
        std::ranges::sort(middles);
        // Sweeps from left to right, keeping the edge covered so far. With panels 100 wide and
        // middles at 50 and 150 it goes from 0 to 100 to 200; a middle at 151 would begin at 101
        // and leave a gap. All panels are taken to be as wide as the first.
        float covered = road.m_target->LocalRect().min.x;
        for (const float middle : middles) {
            ASSERT_LE(middle - half, covered) << "after " << second << " s";
            covered = middle + half;
        }
        ASSERT_GE(covered, road.m_target->LocalRect().max.x);
    }
    // Without a wrap in the 160 seconds, the loop would have proved nothing about the seam.
    EXPECT_TRUE(hasWrapped);
}

}  // namespace
