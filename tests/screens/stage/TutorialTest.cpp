/*
 * Plays the tutorials as a newcomer would and checks that each can be finished, left early or cut
 * off by the end of its stage. The helpers read the page that is up from TutorialManager, and
 * FollowPage does what that page asks, so most tests need not know what a page contains. Besides
 * the flow, the tests check that holes stay on their cells, that only the permitted input gets
 * through and that a booster lesson unlocks its booster for good. The page is read again after
 * each action, because CurrentInfo moves on with it.
 */
#include <set>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/data/TableDataManager.h"
#include "screens/stage/TutorialManager.h"
#include "support/HudTest.h"

using playtest::Driver;
using testing::ElementsAre;

namespace {

// Fetched afresh on each call, so no helper keeps a pointer to the manager.
TutorialManager& Tutorial() {
    return *TutorialManager::Instance();
}

/// The page that is up; -1 when the tutorial is over.
int Page() {
    // CurrentInfo is read only while a tutorial is running, so it need not point to a page
    // afterwards.
    return Tutorial().isTutorial ? Tutorial().CurrentInfo->m_Page : -1;
}

std::vector<Point> TouchCells() {
    std::vector<Point> cells;
    for (const BoardInfo& hole : Tutorial().CurrentInfo->List_MaskBoard) {
        // The order of the list is kept, and callers take the first two cells as the swap. A page
        // without such holes gives an empty list, which FollowPage uses to tell the kinds of page
        // apart.
        if (hole.touch) cells.push_back(hole.Cell());
    }
    return cells;
}

std::set<int> TeachingStages() {
    std::set<int> stages;
    // A stage with several pages appears once, and the stages come out in ascending order.
    for (const TutorialInfo* page : Tutorial().List_TutoInfo) stages.insert(page->m_Stage);
    return stages;
}

Rect AreaOf(const Node& node) {
    // Stays in world space, unlike PixelOf, which is enough for comparing two nodes of the
    // tutorial with each other.
    return node.LocalToWorld().Bounds(node.LocalRect());
}

class TutorialTest : public HudTest {
protected:
    /// Does what the page shows, as a newcomer would.
    void FollowPage() {
        const std::vector<Point> cells = TouchCells();
        const int moves = MovesLeft();
        if (!cells.empty()) {
            // A page with holes to touch shows a swap, and doing it has to cost exactly one move.
            Swap(cells[0], cells[1]);
            game.Settle();
            ASSERT_EQ(MovesLeft(), moves - 1) << "the swap that is shown is no move";
        } else if (const Node& finger = Tutorial().Finger->GetNode(); finger.IsActive()) {
            // A visible finger on a page without a swap points at a booster. It is chosen there
            // and used on cell (4, 3), and the page then still waits for Next.
            game.TapAt(Driver::PixelOf(finger));
            game.Settle();
            // These assertions leave only the helper, so callers have to ask for a fatal failure
            // themselves, or they would go on with a page that never changes.
            ASSERT_NE(Hud().SelectCashItem, UI_ThreeMatch::CashItem::None);
            game.Tap(4, 3);
            game.Settle();
            ASSERT_THAT(Hud().m_cashUseCnt, testing::Contains(1));
            Choose("Next");
        } else {
            Choose("Next");
        }
    }
};

TEST_F(TutorialTest, EveryTutorialCanBeFollowedToItsEndWhateverChanceBrings) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Each seed gives the rules another run of chance, so a lesson must not depend on lucky
        // pieces.
        RulesRandom() = engine::Random(seed);
        // The lessons spend boosters, so the stock is set to one of each again for every seed.
        Saved().gameAsset.MyItemCnt.fill(1);
        for (const int stage : TeachingStages()) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", stage " << stage);
            game.StartStage(stage);
            // Runs until the stage has no further page. Comparing the page numbers on the way
            // shows that none is skipped or comes twice.
            for (int page = 0; Tutorial().GetTutorialInfo(stage, page); ++page) {
                ASSERT_EQ(Page(), page);
                ASSERT_NO_FATAL_FAILURE(FollowPage()) << "page " << page;
            }
            EXPECT_EQ(Page(), -1);
            ASSERT_TRUE(Driver::IsBoardWaiting());
            ExpectSoundBoard();
        }
    }
}

TEST_F(TutorialTest, TheFirstSwapOfEachShapesStageMakesThePieceThatTheSecondFires) {
    using enum ItemType;
    // The stage rises with each piece, so Line_Y is taught in stage 2 and Rainbow in stage 6.
    int stage = 2;
    for (const ItemType piece : {Line_Y, Butterfly, Bomb, Line_C, Rainbow}) {
        const auto count = [piece] {
            return std::ranges::count_if(Match().m_ListBoard, [piece](const Board* cell) {
                return cell->m_item && cell->m_item->m_ItemType == piece;
            });
        };
        game.StartStage(stage++);
        FollowPage();
        // The first swap must leave exactly one such piece. The cells are then read again, as they
        // now belong to the second page, and the count falls to 0 when the piece fires.
        ASSERT_EQ(count(), 1) << EnumName(piece);
        Swap(TouchCells()[0], TouchCells()[1]);
        EXPECT_TRUE(game.RunUntil([&] { return count() == 0; }, 5)) << EnumName(piece);
    }
}

TEST_F(TutorialTest, NothingCoversAHoleAndTheHolesFollowTheirCellsThroughAResize) {
    for (const int stage : TeachingStages()) {
        // FollowPage moves the loop on. If it fails the page stays up, and the check for a fatal
        // failure keeps the loop from running forever.
        for (game.StartStage(stage); Tutorial().isTutorial && !HasFatalFailure(); FollowPage()) {
            for (const Vec2 size : {Vec2(540, 1200), Vec2(1280, 720), Vec2(540, 960)}) {
                SCOPED_TRACE(testing::Message() << "stage " << stage << ", page " << Page() << ", height " << size.y);
                game.Resize(size);
                // The holes get 12 frames to reach their cells after the screen has changed.
                game.Frames(12);
                const std::vector<BoardInfo>& holes = Tutorial().CurrentInfo->List_MaskBoard;
                for (std::size_t i = 0; i < holes.size(); ++i) {
                    if (!holes[i].touch) continue;
                    const Vec2 cell = Driver::PixelOfCell(holes[i].Cell().x, holes[i].Cell().y);
                    // Masks and holes share their index, so mask i must lie within 2 pixels of the
                    // cell of hole i.
                    EXPECT_LT(glm::distance(Driver::PixelOf(*Tutorial().List_Mask[i]), cell), 2);
                }
                for (const Node* cover : {Tutorial().TalkBox, Tutorial().Btn_Next, Tutorial().Btn_Skip}) {
                    for (const Node* hole : Tutorial().List_Mask) {
                        // A cover that is switched off may overlap, since it hides nothing. All
                        // masks are tested here, not only those that can be touched.
                        EXPECT_FALSE(cover->IsActive() && AreaOf(*cover).Overlaps(AreaOf(*hole))) << cover->Name();
                    }
                }
            }
        }
    }
}

TEST_F(TutorialTest, APageAllowsOnlyItsSwapAndItsButtons) {
    game.StartStage(1);
    const Rows before = Picture();
    Swap({6, 3}, {5, 3});  // A good move, which the next page will ask for.
    // Going to the background and back, and then waiting five seconds, must neither let the swap
    // through nor end the page.
    game.Background();
    game.Foreground();
    game.Frames(5 * engine::kStepsPerSecond);
    EXPECT_EQ(Picture(), before);
    EXPECT_THAT(game.Buttons(), ElementsAre("Skip"));

    FollowPage();
    FollowPage();
    // The third page shows no swap and offers Next beside Skip. SwapAny must then leave the number
    // of moves as it was.
    EXPECT_THAT(game.Buttons(), ElementsAre("Next", "Skip"));
    const int moves = MovesLeft();
    SwapAny();
    game.Settle();
    EXPECT_EQ(MovesLeft(), moves);

    FollowPage();
    // On the last page there is nothing left to skip, so Next stands alone and carries text 93 of
    // the table.
    EXPECT_THAT(game.Buttons(), ElementsAre("Next"));
    EXPECT_EQ(Tutorial().Btn_Next->GetInChildren<Text>()->GetText(), TableDataManager::Instance()->GetLocalizeText(93));
}

TEST_F(TutorialTest, TheFingerShowsTheSwapOverAndOver) {
    game.StartStage(1);
    const Image& finger = *Tutorial().Finger;
    const auto height = [&] { return finger.GetNode().LocalPosition().y; };
    // The finger fades at the end of its path, so an alpha below one half marks that end, and its
    // height there is kept for comparison.
    ASSERT_TRUE(game.RunUntil([&] { return finger.GetColor().a < 0.5f; }, 2));
    const float end = height();
    for (int round = 0; round < 2; ++round) {
        // 12 frames later the finger is opaque again and one cell side away from the end. Another
        // 72 frames bring it to the same place, so one round takes 72.
        game.Frames(round == 0 ? 12 : 72);
        EXPECT_EQ(finger.GetColor().a, 1);
        EXPECT_NEAR(height() - end, TutorialManager::kCellSide, 6);
    }
}

TEST_F(TutorialTest, ASecondRequestToEndAPageIsIgnored) {
    game.StartStage(12);
    FollowPage();
    game.Press("Next");
    // Calls the handler directly while the press before it is still being carried out. From page 1
    // the tutorial must reach page 2 and not run on to the next.
    Tutorial().OnClick_Next();
    game.Frames(engine::kStepsPerSecond);
    EXPECT_EQ(Page(), 2);
}

TEST_F(TutorialTest, APageWhoseSwapIsNotPossibleCanBeLeft) {
    // A page that others follow, and a last one.
    for (const auto& [stage, button] : {std::pair{9, "Skip"}, {21, "Next"}, {9, ""}}) {
        game.StartStage(stage);
        const std::vector<Point> cells = TouchCells();
        // With both cells in one colour, swapping them changes nothing, so the page cannot get the
        // move it waits for and stays at 0.
        for (const Point& cell : cells) Cell(cell.x, cell.y).m_item->SetColor(ColorType::ORANGE);
        Swap(cells[0], cells[1]);
        game.Settle();
        ASSERT_EQ(Page(), 0);

        *button ? game.Press(button) : game.Back();
        game.Settle();
        EXPECT_EQ(Page(), -1);
        EXPECT_THAT(game.Buttons(), testing::Contains("Pause"));
    }
}

TEST_F(TutorialTest, NoPageOutlivesItsStage) {
    game.StartStage(51);
    // The game ends right after the press, while the page is changing. A second later neither a
    // page nor its node may have come up.
    game.Press("Next");
    GameManager::Instance()->GameEnd();
    game.Frames(engine::kStepsPerSecond);
    EXPECT_EQ(Page(), -1);
    EXPECT_FALSE(game.Find("Tutorial"));

    game.StartStage(1);
    ASSERT_EQ(Page(), 0);
    // With one piece left to collect, the swap that the page asks for also finishes the stage, so
    // bonus time begins with the tutorial still running.
    Missions().List_MsInfo_PC[0].count = 1;
    Swap(TouchCells()[0], TouchCells()[1]);
    ASSERT_TRUE(game.RunUntil([] { return Match().m_MatchState == MatchState::BonusTime; }));
    game.Frames(1);
    EXPECT_EQ(Page(), -1);
}

TEST_F(TutorialTest, ABoosterLessonLetsItsBoosterBeChosenAndUsedAndWaitsForNext) {
    using CashItem = UI_ThreeMatch::CashItem;
    // Boosters 0, 1 and 2 are taught in stages 8, 14 and 19.
    constexpr int kLessonStages[] = {8, 14, 19};
    for (int booster = 0; booster < 3; ++booster) {
        SCOPED_TRACE(testing::Message() << "stage " << kLessonStages[booster]);
        game.StartStage(kLessonStages[booster]);
        const std::string button = "C_Item" + std::to_string(booster + 1);
        const int stock = Assets().GetItemCount(booster);
        const int moves = MovesLeft();

        // The hole passes both the choice and calling it off, and the page stays through either.
        for (const auto chosen : {static_cast<CashItem>(booster), CashItem::None, static_cast<CashItem>(booster)}) {
            game.Press(button);
            game.Settle();
            ASSERT_EQ(Page(), 0);
            ASSERT_EQ(Hud().SelectCashItem, chosen);
            EXPECT_THAT(game.Buttons(), ElementsAre(button, "Next"));
        }

        // The strike has to change the board and take one from the stored stock, but it costs no
        // move.
        const Rows before = Picture();
        game.Tap(4, 3);
        game.Settle();
        EXPECT_EQ(Page(), 0) << "the page waits for its own button";
        EXPECT_EQ(Hud().SelectCashItem, CashItem::None);
        EXPECT_EQ(Hud().m_cashUseCnt[booster], 1);
        EXPECT_NE(Picture(), before);
        EXPECT_EQ(MovesLeft(), moves);
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyItemCnt[booster], stock - 1);

        Choose("Next");
        EXPECT_EQ(Page(), -1);
        // The cover is read from the store after Next, so the unlocking has been saved and not
        // just shown.
        EXPECT_FALSE(GameData::LoadData()->gameAsset.CashItemCover[booster]);
        EXPECT_EQ(Hud().m_cashItemLabels[booster]->GetText(), std::to_string(stock - 1));
        EXPECT_THAT(game.Buttons(), testing::IsSupersetOf({"Pause", button.c_str()}));
        // An ordinary swap costs a move again, which shows that the lesson no longer holds back
        // input.
        SwapAny();
        game.Settle();
        EXPECT_EQ(MovesLeft(), moves - 1);
    }
}

TEST_F(TutorialTest, EachBoosterIsUnlockedForGoodAtItsStage) {
    // Stage 7 comes before the first lesson, so all three boosters are still covered.
    game.StartStage(7);
    EXPECT_THAT(Saved().gameAsset.CashItemCover, ElementsAre(true, true, true));
    // Jumping straight to stage 14 uncovers only booster 1. Booster 0 stays covered, because its
    // own stage 8 was never started.
    game.StartStage(14);
    EXPECT_FALSE(Hud().m_cashItemCovers[1]->IsActive());
    game.Back();
    // The restart makes the app read the save again, so the unlocking has to come from there.
    game.Restart();
    game.FinishStartUp();
    EXPECT_THAT(Saved().gameAsset.CashItemCover, ElementsAre(true, false, true));
}

}  // namespace
