/*
 * Plays short scenes on a small board through simulated presses and taps, and checks how the three
 * boosters are chosen, used, called off, locked and bought. A test starts from the board that the
 * constructor set up or starts its own stage, lets frames pass, and then reads the display, the
 * match and the stored save. Choosing and striking are separate steps: a button press sets
 * SelectCashItem, and a tap on a cell then spends the booster. Boosters are indexed from 0 but
 * their buttons are named from 1, so index 1 is C_Item2.
 */
#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"
#include "support/HudTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;
using CashItem = UI_ThreeMatch::CashItem;

class BoosterTest : public HudTest {
protected:
    BoosterTest() { Start(OneMove()); }

    /// What the corner of a booster's button shows.
    static std::string Badge(int booster) {
        // The text counts only while the label is running, so a hidden label with old text reads
        // as empty. The results in use here are a number for stock, "+" for none left and an empty
        // string for a locked booster.
        const Text& count = *Hud().m_cashItemLabels[booster];
        return (count.IsRunning() ? count.GetText() : "") + (Hud().m_cashItemPlus[booster]->IsActive() ? "+" : "");
    }
    // Bombs are booster 1, but their price is in row 5 of the table. The last test relies on this
    // when it cuts the table down to rows 0 to 4.
    static int PriceOfBombs() { return TableDataManager::Instance()->m_buyprice[5].buyprice; }
};

TEST_F(BoosterTest, EachStrikesAfterItsAnimationAndCostsOneOfItsKindAndNoMove) {
    // The piece in the corner, its row and column, and all of its colour.
    constexpr int kPiecesStruck[] = {1, 7, 3};
    for (int booster = 0; booster < 3; ++booster) {
        SCOPED_TRACE(booster);
        Start(OneMove());
        const Rows before = Picture();
        game.Press("C_Item" + std::to_string(booster + 1));
        // Only the first tap may use the booster. The other two fall on the same cell during the
        // animation and must not take a second one from the stock of 2.
        for (int tap = 0; tap < 3; ++tap) game.Tap(0, 0);

        // Payment and effect come at different times. The stock drops to 1 and is stored at the
        // tap, while the board and the use counter change only once the animation has run.
        EXPECT_EQ(Badge(booster), "1");
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyItemCnt[booster], 1);
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(Hud().m_cashUseCnt[booster], 0);
        game.Settle();
        EXPECT_EQ(Hud().m_cashUseCnt[booster], 1);
        // Of 15 pieces, 14, 8 and 12 must be left for the three boosters, which also means that no
        // new pieces fall in.
        EXPECT_EQ(std::ranges::count_if(Match().m_ListBoard, &Board::IsItemExist), 15 - kPiecesStruck[booster]);
        EXPECT_EQ(MovesLeft(), 30);
    }
}

TEST_F(BoosterTest, AChoiceCanBeCalledOffAtNoCostAndSwapsThenWorkAgain) {
    const std::pair<const char*, Action> ways[] = {
        {"its button", [&] { game.Press("C_Item2"); }},
        {"the cross", [&] { game.Press("Cancel"); }},
        {"the dim above", [&] { game.TapAt(game.PixelOfCell(0, 0) - Vec2(0, 40)); }},
        {"the dim below", [&] { game.TapAt(game.PixelOfCell(0, 2) + Vec2(0, 40)); }},
        {"the pause",
         [&] {
             game.Back();
             Choose("Resume");
         }},
        {"a new stage", [&] { Start(OneMove()); }},
    };
    for (const auto& [way, callOff] : ways) {
        SCOPED_TRACE(way);
        Start(OneMove());
        game.Press("C_Item2");
        // Without this check a booster that was never chosen would pass as one called off.
        ASSERT_EQ(Hud().SelectCashItem, CashItem::Bomb);
        EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("C_Item2", "Cancel"));

        callOff();
        EXPECT_EQ(Hud().SelectCashItem, CashItem::None);
        // An ordinary swap shows that the board takes moves again: 30 moves become 29, while the
        // stock of bombs stays at 2.
        MakeTheMove();
        game.Settle();
        EXPECT_EQ(MovesLeft(), 29);
        EXPECT_EQ(Badge(1), "2");
    }
}

TEST_F(BoosterTest, TheLightningWaitsForAColouredPiece) {
    Start(WithoutRefill({"R R B _", "G Y R #"}));
    game.Press("C_Item3");
    // Neither cell of the last column holds a coloured piece, so both taps must leave the
    // lightning chosen and its stock at 2.
    game.Tap(3, 0);
    game.Tap(3, 1);
    EXPECT_EQ(Hud().SelectCashItem, CashItem::Lightning);
    EXPECT_EQ(Badge(2), "2");
}

TEST_F(BoosterTest, NeitherABoosterNorThePauseAnswersWhilePiecesMove) {
    MakeTheMove();
    game.Press("Pause");
    // The press on the pause above comes right after the swap began and the two presses below come
    // during matching, so both phases are covered.
    ASSERT_TRUE(game.RunUntil([] { return Match().m_StepType == StepType::Matching; }, 1));
    game.Press("C_Item1");
    game.Press("Pause");
    EXPECT_EQ(Hud().SelectCashItem, CashItem::None);
    EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST_F(BoosterTest, ALockedOneShowsNoStockAndTakesNoPress) {
    Saved().gameAsset.SetItemCover(0, true);
    GameManager::Instance()->GameStart(1);
    Choose("Play");
    EXPECT_EQ(Badge(0), "");
    game.TapAt(game.PixelOf(*Hud().m_cashItem[0]));
    EXPECT_EQ(Hud().SelectCashItem, CashItem::None);

    // The lock is lifted and the stock raised while the stage runs, and the badge must follow at
    // once: 2 + 10 gives 12.
    Hud().TutorialCashItemInit(0);
    Assets().AddItem(0, 10);
    EXPECT_EQ(Badge(0), "12");
    game.Press("C_Item1");
    EXPECT_EQ(Hud().SelectCashItem, CashItem::Hammer);
}

TEST_F(BoosterTest, OneStillInTheAirDoesNotStrikeTheNextStage) {
    const Rows untouched = Picture();
    for (const bool byWayOfTheMap : {false, true}) {
        game.Press("C_Item2");
        game.Tap(1, 1);
        // One round goes from stage to stage directly and the other ends the game in between, as
        // the strike has to be dropped on both ways.
        if (byWayOfTheMap) GameManager::Instance()->GameEnd();
        game.Frames(2);
        Start(OneMove());
        // These frames give a leftover strike time to land, which would change the picture or a
        // use counter.
        game.Frames(120);
        EXPECT_EQ(Picture(), untouched);
        EXPECT_THAT(Hud().m_cashUseCnt, ElementsAre(0, 0, 0));
        EXPECT_FALSE(game.Find("Cash_Bomb"));
    }
}

TEST_F(BoosterTest, APackIsSoldOnceHoweverFastItsButtonIsPressed) {
    Assets().UpdateItem(1, 0);
    // The coins would pay for two packs, so a second sale would show: one pack leaves 4 bombs and
    // one price in coins.
    Assets().AddCoin(2 * PriceOfBombs());
    EXPECT_EQ(Badge(1), "+");
    Choose("C_Item2");
    ASSERT_THAT(game.Windows(), ElementsAre("item_buy_window"));
    EXPECT_EQ(game.Find("Price")->Get<Text>()->GetText(), std::to_string(PriceOfBombs()));

    // The position is taken before the first tap, because the window closes during the taps and
    // the button could then no longer be looked up.
    const Vec2 buy = game.PixelOf(*game.Find("Buy"));
    for (int tap = 0; tap < 10; ++tap) game.TapAt(buy);
    game.Settle();
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(Badge(1), "4");
    const GameAsset stored = GameData::LoadData()->gameAsset;
    EXPECT_EQ(stored.MyGold, PriceOfBombs());
    EXPECT_THAT(stored.MyItemCnt, ElementsAre(2, 4, 2));
}

TEST_F(BoosterTest, TooFewCoinsLeadToTheShopAndTheBoardWaitsUntilThatCloses) {
    Assets().UpdateItem(1, 0);
    // One coin short is the closest case that must still be refused, with neither coins nor stock
    // changed.
    Assets().AddCoin(PriceOfBombs() - 1);
    Choose("C_Item2");
    Choose("Buy");
    EXPECT_THAT(game.Windows(), ElementsAre("shop_window"));
    EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
    EXPECT_EQ(Assets().GetCoin(), PriceOfBombs() - 1);
    EXPECT_EQ(Badge(1), "+");

    game.Back();
    game.Settle();
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(BoosterTest, NoneIsOfferedWithoutAPrice) {
    Assets().UpdateItem(1, 0);
    // Five rows leave indices 0 to 4, so the row with the price of bombs is gone and no window may
    // open.
    TableDataManager::Instance()->m_buyprice.resize(5);
    Choose("C_Item2");
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

}  // namespace
