/*
 * Tests the shop window: what its rows show, the free coins for a video, and its hold on the board
 * during a stage. The fixture brings the player to the map with one stage cleared, and the tests
 * then reach the window's rows directly through Shop and Row. Time matters to both the sale and
 * the rest between videos, so the tests move the game's clock by hand.
 */
#include "frame/data/TableDataManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/map/ShopItem.h"
#include "screens/map/ShopWindow.h"
#include "services/AdManager.h"
#include "support/MapTest.h"

using testing::ElementsAre;

namespace {

class ShopTest : public MapTest {
protected:
    ShopTest() { ReturnHavingCleared(1); }

    static ShopWindow& Shop() { return *WindowManager::Instance()->GetWindow<ShopWindow>(WindowIds::shop_window); }
    static ShopItem& Row(int row) { return *Shop().m_content[row]->Get<ShopItem>(); }
    static std::vector<int> OffersShown() {
        std::vector<int> offers;
        for (const Node* row : Shop().m_content) {
            if (row->IsActive()) offers.push_back(row->Get<ShopItem>()->shopList->index);
        }
        return offers;
    }
    void WaitForVideo() {
        // A failed ASSERT leaves only this helper, so the calling test runs on after it.
        ASSERT_TRUE(game.RunUntil([] { return AdManager::Instance()->IsAdRewardedReady(); }));
    }
    void WatchVideoFor(int frames) {
        WaitForVideo();
        Press("FreeCoins");
        Press("OK");
        game.Frames(frames);
        Press("CloseAd");
    }
};

TEST_F(ShopTest, ShowsSaleAmountsInPlaceOfBadgesDuringHotTime) {
    Press("Coins");
    // The reference is used again after the window has been closed and reopened, so the shop must
    // keep its rows.
    const ShopItem& bundle = Row(2);
    EXPECT_EQ(bundle.payLabel->GetText(), "Not for sale");
    EXPECT_EQ(bundle.coinLabel->GetText(), "x3,000");
    EXPECT_TRUE(bundle.mostpopular->IsActive());
    EXPECT_FALSE(bundle.bestvalue->IsActive() || bundle.shopsale->IsActive());

    Press("Close");
    game.Clock().Advance(std::chrono::hours(3));
    Press("Coins");
    // The sale adds 30 percent: 3,000 becomes 3,900, and 3 becomes 3.9, shown as 4.
    EXPECT_EQ(bundle.coinLabel->GetText(), "x<s>3,000</s>\n3,900");
    EXPECT_EQ(bundle.itemLabel3->GetText(), "x<s>3</s>\n4");
    EXPECT_TRUE(bundle.shopsale->IsActive());
    EXPECT_FALSE(bundle.mostpopular->IsActive());
}

TEST_F(ShopTest, HidesTheRowsThatTheTableCannotFill) {
    std::vector<ShopList>& table = TableDataManager::Instance()->m_ShopList;
    // Each sale type has one row, in the order 2, 1, 0. Offer 4 shares type 2 with offer 2, which
    // comes first and takes the row.
    table = {{.index = 1, .saletype = 0},
             {.index = 2, .saletype = 2},
             {.index = 3, .saletype = 1, .price = "5 kr"},
             {.index = 4, .saletype = 2}};
    Press("Shop");
    EXPECT_THAT(OffersShown(), ElementsAre(2, 3, 1));
    EXPECT_EQ(Row(1).payLabel->GetText(), "5 kr");

    std::erase_if(table, [](const ShopList& offer) { return offer.saletype == 2; });
    // The table was changed behind the open window, so the rows have to be filled again by hand.
    Shop().GridSetting();
    EXPECT_THAT(OffersShown(), ElementsAre(3, 1));
    EXPECT_FALSE(Row(0).GetNode().IsActive());

    table.clear();
    Shop().GridSetting();
    EXPECT_THAT(OffersShown(), ElementsAre());
}

TEST_F(ShopTest, PaysForAWholeVideoAndThenRestsAcrossARestart) {
    Press("Shop");
    WatchVideoFor(30);
    EXPECT_EQ(Assets().GetCoin(), 0);
    EXPECT_EQ(game.Find("Countdown"), nullptr);

    WatchVideoFor(310);
    EXPECT_EQ(Shop().m_nowGold->GetText(), "200");
    EXPECT_EQ(Bar().m_myCoin->GetText(), "200");
    EXPECT_EQ(TextOf("Countdown"), "02:59");

    Relaunch();
    // With a video known to be ready, only the rest period can be what keeps the prompt from
    // opening.
    WaitForVideo();
    Press("Shop");
    Press("FreeCoins");
    EXPECT_THAT(game.Windows(), ElementsAre("shop_window"));
    game.Clock().Advance(std::chrono::minutes(3));
    WatchVideoFor(310);
    EXPECT_EQ(Assets().GetCoin(), 400);
}

TEST_F(ShopTest, BlocksTheBoardWhileItIsOpenInAStage) {
    game.StartStage(playtest::StageFromRows({"R R B", "G Y R"}));
    WindowManager::Instance()->Open(WindowIds::shop_window);
    EXPECT_EQ(MatchManager::Instance()->m_TouchState, TouchState::NotTouch);
    game.Back();
    game.Frames(40);
    EXPECT_EQ(MatchManager::Instance()->m_TouchState, TouchState::Switching);
}

}  // namespace
