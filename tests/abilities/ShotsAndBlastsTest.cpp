/*
 * Fires the abilities of line pieces, bombs, rainbows, cakes, jelly monsters and boosters and
 * checks which cells they reach, when their callbacks come and that nothing stays held afterwards.
 * Abilities are started by bursting or combining pieces, by a booster button, or by a direct call
 * to AbilityManager where two actions must overlap or a callback is counted. Reach is mostly read
 * as a map of burst cells, which works because nothing refills the gaps. The last test needs no
 * board and checks only how a list is split into shares.
 */
#include <map>
#include <numbers>

#include "abilities/AbilityManager.h"
#include "abilities/Shares.h"
#include "abilities/StillBoard.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/effects/LineRenderer.h"
#include "frame/save/PlayerAssetManager.h"
#include "match/layers/CakePanel.h"

namespace {

class ShotsAndBlastsTest : public StillBoardTest {
protected:
    static AbilityManager& Abilities() { return *AbilityManager::Instance(); }

    /// Through the display, as a player does. Returns when the booster's scene has begun.
    void TapWithBooster(int index, Point at) {
        // The booster is added to the player's stock first, so the press has one to spend. Button
        // names count from 1 and the index from 0: index 2 presses C_Item3.
        PlayerAssetManager::Instance()->AddItem(index, 1);
        game.Press("C_Item" + std::to_string(index + 1));
        game.Tap(at.x, at.y);
    }

    void UseBooster(int index, Point at) {
        TapWithBooster(index, at);
        // The tap starts a scene that runs for a while, so the turn is finished only once matching
        // has begun.
        SecondsUntil([] { return Match().m_StepType == StepType::Matching; });
        ExpectReleased();
    }

    /// The copies of an effect that are out of their pool.
    template <class T>
    static std::vector<T*> Playing() {
        std::vector<T*> playing;
        Match().m_gameField->ForEachNode([&playing](Node& node) {
            if (T* effect = node.Get<T>(); effect && node.IsActiveInHierarchy()) playing.push_back(effect);
        });
        return playing;
    }
};

TEST_F(ShotsAndBlastsTest, AShotStopsAtASpiralOrASurpriseTreeAndJamStopsAtABlock) {
    // The upper shot starts at x = 4 on jam, with the spiral at 2 and the bread at 6. The lower
    // one starts at x = 3, with the tree at 1 and a piece behind it at 0.
    Start(WithoutRefill({"B- B| :Spiral G R-+Jam Y +Bread2 G", "G +S_Tree2 B Y| . . . ."}));
    Abilities().Ability_LineX(&Cell(3, 1), ColorType::RED);
    Burst({4, 0});
    game.Frames(15);
    EXPECT_FALSE(HasBurst({1, 0}));
    EXPECT_FALSE(HasBurst({0, 1}));
    EXPECT_TRUE(HasBurst({2, 0}) && HasBurst({7, 0}) && HasBurst({2, 1}));
    // Jam covers 3 to 5 and stops before the bread at 6, although the shot itself goes on and
    // bursts the piece at 7.
    EXPECT_EQ(Map([](Point at) { return Cell(at.x, at.y).IsJamBoard; })[0], "...***...");
}

TEST_F(ShotsAndBlastsTest, ABombOnJamSpreadsItOverItsBlast) {
    StartStill();
    Cell(0, 0).JamPanelCreate(0);
    Put({0, 0}, ItemType::Bomb);
    Burst({0, 0});
    ExpectReleased();
    // In the corner the blast covers six cells: three in the first row, two in the second and one
    // in the third.
    EXPECT_EQ(Map([](Point at) { return Cell(at.x, at.y).IsJamBoard; }),
              Map([](Point at) { return at.x + at.y <= 2; }));
}

TEST_F(ShotsAndBlastsTest, TheRainbowSparesMonstersAndBottledPieces) {
    Start(WithoutRefill({"@ R G R:JellyMon R+Bottle R:Key B- B|"}));
    Combine({0, 0}, {1, 0});
    SecondsUntil([] { return HasBurst({0, 0}); });
    // Cells 0, 1 and 5 are the rainbow, its partner and the red key. Cells 3 and 4 are red but
    // spared, and 8 is marked only because the row has no ninth piece.
    EXPECT_EQ(Map(HasBurst)[0], "**...*..*");
}

TEST_F(ShotsAndBlastsTest, ACakeSweepsTheBoardButNotAnotherCake) {
    Rows rows(9, "? ? ? ? ? ? ? ? ?");
    rows[0] = "+Cake_A3 +Cake_B3 +Cake_A3 +Cake_B3 ? ? ? ? ?";
    rows[1] = "+Cake_C3 +Cake_D3 +Cake_C3 +Cake_D3 ? ? ? ? ?";
    StartStill({MissionKind::Red}, rows);
    const int defence = Cell(2, 0).GetPanel<CakePanel>()->Defence;
    Cell(1, 1).PanelDestroy(PanelType::Cake_D);  // a quarter that has gone already

    int calls = 0;
    Abilities().Ability_CakePanel(&Cell(0, 0), [&calls] { ++calls; });
    // The callback comes at 0.8 s, but the board stays held for another 1.05 s, so the two are
    // timed apart.
    EXPECT_NEAR(SecondsUntil([&] { return calls > 0; }), 0.8, 0.02);
    EXPECT_NEAR(SecondsUntil([] { return !Match().SpecialEffect; }), 1.05, 0.02);
    EXPECT_EQ(calls, 1);
    // A cell without a piece counts as burst, so cake cells do not spoil the total.
    EXPECT_EQ(Count(HasBurst), MatchDefine::kCellCount);
    EXPECT_EQ(Cell(2, 0).GetPanel<CakePanel>()->Defence, defence);
    EXPECT_FALSE(CakePanel::CakePanelAbility);
}

TEST_F(ShotsAndBlastsTest, AJellyMonsterLandsWhenItsCellIsClearAndLeavesNothingPending) {
    for (const ItemType landing : {ItemType::Normal, ItemType::Mystery, ItemType::Misson_Food1}) {
        SCOPED_TRACE(EnumName(landing));
        StartStill();
        Put({4, 4}, landing);
        int calls = 0;
        // The counter is captured by reference, so the turn has to finish inside this pass of the
        // loop.
        Abilities().Ability_JellyMon(&Cell(4, 4), 1, [&calls] {
            ++calls;
            EXPECT_NE(Cell(4, 4).m_item, nullptr) << "the cell is kept filled";
            Put({4, 4}, ItemType::Normal);
        });
        // A normal piece delays the callback; the other two let it come within the call itself.
        EXPECT_EQ(calls, landing != ItemType::Normal);
        // The landing reaches the 3 x 3 cells around the centre. When the callback has already put
        // a new piece there, the centre no longer counts as burst and 8 are left.
        EXPECT_EQ(Count(HasBurst), landing == ItemType::Normal ? 9 : 8);
        SecondsUntil([] { return !Match().SpecialEffect; });
        ExpectReleased();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ShotsAndBlastsTest, TheBonusCrossDrawsBothDiagonalsAcrossTheBoard) {
    StartStill();
    Put({4, 4}, ItemType::BonusCross);
    Burst({4, 4});
    const std::vector<TwinLineEffect*> beams = Playing<TwinLineEffect>();
    ASSERT_EQ(beams.size(), 1);
    const Vec2 centre = Cell(4, 4).GetBoardPos();

    game.Frames(30);  // half of the flight, when the heads have come sin(45°) of their way, easing out
    for (int line = 0; line < 4; ++line) {
        const TwinLineEffect::LineObject& beam = beams[0]->lineObjects[line];
        ASSERT_EQ(beam.lineObject->IsActive(), line >= 2) << line;
        if (line < 2) continue;
        for (const SpriteRenderer* head : beam.Heads()) {
            const Vec2 away = Vec2(head->GetNode().Position()) - centre;
            EXPECT_NEAR(glm::length(away), beams[0]->move_amount * std::numbers::sqrt2_v<float> / 2, 0.1);
            EXPECT_NEAR(std::abs(away.x), std::abs(away.y), 0.01) << "along a diagonal";
            EXPECT_FLOAT_EQ(head->GetNode().LocalScale().x, 0.8f);
            EXPECT_EQ(head->GetSprite()->name, "beam_head_red");
        }
    }
}

TEST_F(ShotsAndBlastsTest, BoostersHitTheirCellsAndSpendNoMove) {
    // For a tap on (0, 2): the cell alone, then its column and row with 9 + 9 - 1 = 17 cells, then
    // its colour. The last formula repeats the colouring of StartStill, where (0, 2) gives 4 % 4 =
    // 0, as do 23 cells in all.
    const CellTest reaches[] = {[](Point at) {
                                    return at == Point{0, 2};
                                },
                                [](Point at) { return at.x == 0 || at.y == 2; },
                                [](Point at) { return (at.x + 2 * at.y) % 4 == 0; }};
    for (int booster = 0; booster < 3; ++booster) {
        StartStill();
        const int moves = MovesLeft();
        UseBooster(booster, {0, 2});
        EXPECT_EQ(Map(HasBurst), Map(reaches[booster]));
        EXPECT_EQ(MovesLeft(), moves);
    }
}

TEST_F(ShotsAndBlastsTest, ABoosterAndASwapNeverWorkOnTheSamePiece) {
    Start(WithoutRefill({"R G B- B|"}));
    Swap({0, 0}, {1, 0});  // refused, so the two slide there and back
    // Started directly and not through the display, so that the hammer falls while the two pieces
    // are still sliding.
    Abilities().StartRoutine(Abilities().Hammer(&Cell(0, 0)));
    game.Frames(90);
    EXPECT_EQ(Picture(), Rows{"_ G B- B|"});
    ExpectSoundBoard();

    Start(WithoutRefill({"R* G Y B- B|"}));
    Abilities().StartRoutine(Abilities().Hammer(&Cell(0, 0)));
    // The bomb reaches only x = 0 to 2, so the line pieces are outside it. They must neither
    // combine nor change places while the booster is at work.
    Swap({3, 0}, {4, 0});
    game.Frames(120);
    EXPECT_EQ(Picture(), Rows{"_ _ _ B- B|"});
}

TEST_F(ShotsAndBlastsTest, AHammerOnARingLeavesALinePiece) {
    Start(WithoutRefill({"+Ring3 R* B*"}));
    UseBooster(0, {0, 0});
    // Either direction of the line piece is accepted.
    EXPECT_THAT(Picture(), testing::AnyOf(Rows{"G- R* B*"}, Rows{"G| R* B*"}));
    EXPECT_FALSE(Cell(0, 0).IsRingBoard);
    // The list is static and outlives a board, so a ring that stayed in it would be carried into
    // the next one.
    EXPECT_THAT(Board::ListRingPanel, testing::IsEmpty());
}

TEST_F(ShotsAndBlastsTest, EveryBoltIsGoneWhenItsTimeIsUp) {
    struct Case {
        ItemType accepting;  ///< `None`: the colour thunder.
        ItemType partner;
        double seconds;  ///< How long each of its bolts is drawn.
    };
    for (const auto& [accepting, partner, seconds] : {Case{ItemType::None, ItemType::None, 0.4},
                                                      {ItemType::Rainbow, ItemType::Rainbow, 0.7},
                                                      {ItemType::Butterfly, ItemType::Butterfly, 0.7},
                                                      {ItemType::Rainbow, ItemType::Normal, 0.8},
                                                      {ItemType::Rainbow, ItemType::Line_X, 0.4}}) {
        SCOPED_TRACE(EnumName(accepting) + std::string(" + ") + EnumName(partner));
        StartStill();
        for (const Point red : {Point{0, 7}, {4, 8}, {8, 6}}) Put(red, ItemType::Normal);
        if (accepting == ItemType::None) {
            TapWithBooster(2, {0, 7});
        } else {
            Put({4, 3}, accepting);
            Put({4, 4}, partner);
            Combine({4, 3}, {4, 4});
        }

        // The steps for which each copy has drawn its bolt without a break.
        std::map<const RainbowConvertEffect*, int> drawn;
        int longest = 0;
        for (int step = 0; step < 4 * engine::kStepsPerSecond; ++step, game.Frames(1)) {
            std::map<const RainbowConvertEffect*, int> still;
            for (const RainbowConvertEffect* bolt : Playing<RainbowConvertEffect>()) {
                // A copy that draws nothing is left out of the new map, so its count starts again
                // from 1 when it is next used. Without that, two short bolts of one pooled copy
                // would pass for a long one.
                if (!bolt->LineRenderer->Points().empty()) longest = std::max(longest, still[bolt] = drawn[bolt] + 1);
            }
            drawn = std::move(still);
        }
        // Its time, and then the step in which the completion comes and the one in which it is seen.
        const long steps = std::lround(seconds * engine::kStepsPerSecond);
        EXPECT_GE(longest, steps);
        EXPECT_LE(longest, steps + 2);
        ExpectReleased();
    }
}

TEST(SharesTest, BoltsAndHopsAreDealtOutEvenlyWithTheRestLast) {
    // The expected sizes fit count / size rounded to a whole number of shares, at least one and at
    // most the given limit. For 20 by 3 the limit gives three shares of 6, and the last takes the
    // 2 left over as well. The halves show rounding to even: 2.5 gives two shares and 3.5 gives
    // four.
    const auto sizes = [](int count, int size, int most) {
        std::vector<int> result;
        for (const auto& share : SplitIntoShares(std::vector<int>(count), size, most)) result.push_back(share.size());
        return result;
    };
    // One share that is empty, not an empty list of shares.
    EXPECT_EQ(sizes(0, 3, 3), std::vector{0});
    EXPECT_EQ(sizes(4, 3, 3), std::vector{4});
    EXPECT_EQ(sizes(5, 3, 3), (std::vector{2, 3}));
    EXPECT_EQ(sizes(20, 3, 3), (std::vector{6, 6, 8}));
    EXPECT_EQ(sizes(25, 10, 5), (std::vector{12, 13}));
    EXPECT_EQ(sizes(35, 10, 5), (std::vector{8, 8, 8, 11}));
}

}  // namespace
