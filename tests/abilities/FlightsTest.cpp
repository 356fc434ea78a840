/*
 * Plays butterfly and ghost pieces on small or motionless boards and checks which cells they aim
 * at, how long they take and what they leave behind. The aim is drawn many times over, so tests
 * compare sets of cells and not one answer. Boards from StartStill hold no red piece, so a red one
 * put down afterwards is the one thing a red goal can point to. Most tests set up pieces, burst or
 * combine them, run the game until a cell has burst, and end with a look at the board or its
 * flags.
 */
#include <set>

#include "abilities/AbilityManager.h"
#include "abilities/StillBoard.h"
#include "engine/Scene.h"
#include "engine/animation/Skeleton.h"
#include "match/pieces/ButterFlyItem.h"

namespace {

using Kind = MissionKind;

class FlightsTest : public StillBoardTest {
protected:
    /// The indices of all cells that a butterfly may choose.
    static std::set<int> Targets(bool isJam) {
        std::set<int> targets;
        // One call gives one cell, so the draw is repeated to collect the whole choice. A null
        // result means no target and adds nothing, which leaves the set empty.
        for (int draw = 0; draw < 300; ++draw) {
            if (const Board* cell = AbilityManager::Instance()->GetFlyTargetBoard(isJam)) targets.insert(cell->Index());
        }
        return targets;
    }

    static int CountPieces(ItemType type) {
        // HasBurst has to come first: it is also true for a cell without a piece, which keeps
        // m_item from being read through null.
        return Count([type](Point at) { return !HasBurst(at) && Cell(at.x, at.y).m_item->m_ItemType == type; });
    }
};

TEST_F(FlightsTest, AButterflyServesTheGoalsInTheirOrderOfPriority) {
    // An index is x + 9 * y, so the Cracker at x = 7 in the second row is 16, the cell under the
    // food at 7. Cell 3 has a Stele without Stele_Hide and is in no expected set of the table.
    Start(WithoutRefill({"R B+Jam+Wafer G+Stele=2+Stele_Hide Y+Stele=2 +Bread P:Key R+Bottle :Misson_Food1 :Donut",
                         ". . . . . . . +Cracker .", "Y-+Jam Y|+Jam"}));
    constexpr int kRed = 0, kWafer = 1, kStele = 2, kBread = 4, kKey = 5, kDonut = 8, kUnderFood = 16;
    const auto goal = [](Kind kind, int count = 1) { return MissionInfo{MissionType::OrderN, kind, count}; };
    const struct {
        // A goal with count 0 is met and no longer steers: with Stele at 0 the choice moves from
        // cell 2 to the wafer at 1. The last case has no open goal at all and shows what is hit
        // then.
        std::vector<MissionInfo> goals;
        bool isJam;
        std::set<int> targets;
    } cases[] = {
        {{goal(Kind::Red), goal(Kind::Wafer), goal(Kind::Stele)}, true, {kStele}},
        {{goal(Kind::Red), goal(Kind::Wafer), goal(Kind::Stele, 0), goal(Kind::Parfait)}, true, {kWafer}},
        {{goal(Kind::Red), goal(Kind::Parfait)}, false, {kUnderFood}},
        {{goal(Kind::Red), goal(Kind::Bread), goal(Kind::Jam), goal(Kind::Donut)}, false, {kRed, kBread, kDonut}},
        {{goal(Kind::Red, 0), goal(Kind::Orange), goal(Kind::Line)}, false, {kKey}},
        {{goal(Kind::Bottle, 0)}, false, {kWafer, kStele, kBread, kUnderFood}},
    };
    const std::vector<MissionInfo> real = Missions().List_MsInfo_PC;
    for (const auto& test : cases) {
        Missions().List_MsInfo_PC = test.goals;
        // The loop variable must stay a reference into the array, since its address gives the
        // number of the case.
        EXPECT_EQ(Targets(test.isJam), test.targets) << "case " << &test - cases;
    }

    Missions().List_MsInfo_PC = {goal(Kind::Parfait), goal(Kind::Red)};
    // Only a lower bound is asked for here, so other cells may be chosen too, but never the wafer.
    EXPECT_THAT(Targets(true),
                testing::AllOf(testing::IsSupersetOf({kRed, kKey}), testing::Not(testing::Contains(kWafer))));
    Missions().List_MsInfo_PC = real;
}

TEST_F(FlightsTest, ButterfliesNeverShareATargetAndStayHomeWithoutOne) {
    Start(WithoutRefill({"Rf Bf G Y"}));
    Combine({0, 0}, {1, 0});
    SecondsUntil([] { return HasBurst({0, 0}); });
    // Both remaining pieces are already claimed while the flights are under way, so the next draw
    // finds no target.
    EXPECT_TRUE(Cell(2, 0).IsItemBrusting && Cell(3, 0).IsItemBrusting);
    EXPECT_EQ(Targets(false), std::set<int>{});
    ExpectReleased();
    EXPECT_EQ(Picture(), Rows{"_ _ _ _"});
}

TEST_F(FlightsTest, ButterfliesNeverShareAQuarterOfCake) {
    // The cake is all that is left to hit, and a flight on its way has taken one of its quarters.
    StartStill({Kind::Red}, {"? ? ? ?", "+Cake_A3 +Cake_B3 ? ?", "+Cake_C3 +Cake_D3 ? ?"});
    // Cells (0, 1), (1, 1) and (0, 2) by x + 9 * y. The fourth quarter, at (1, 2), would be 19 and
    // must be missing from the draw.
    constexpr int kA = 9, kB = 10, kC = 18;
    Board& taken = Cell(1, 2);
    // These are the marks that a flight leaves on its target, set by hand so that no real flight
    // has to be timed.
    taken.IsItemBrusting = taken.IsPanelBrusting = taken.IsDropAnim = true;
    EXPECT_EQ(Targets(false), (std::set<int>{kA, kB, kC}));
    taken.IsItemBrusting = taken.IsPanelBrusting = taken.IsDropAnim = false;
}

TEST_F(FlightsTest, AButterflysShadowStaysBelowItWhicheverWayItFlies) {
    for (const auto& [from, to] : {std::pair<Point, Point>{{4, 0}, {4, 8}}, {{0, 4}, {8, 4}}, {{8, 8}, {0, 0}}}) {
        StartStill();
        Put(to, ItemType::Normal);
        Put(from, ItemType::Butterfly);
        Burst(from);
        // Half a second at 60 steps a second, well before even a flight to a neighbour lands at
        // 0.94 s.
        game.Frames(30);

        const ButterFlyItem* flyer = nullptr;
        engine::CurrentScene().ForEachRunning([&](Component& component) {
            // Butterflies that are not in flight are passed over, as their shadows say nothing
            // about the flight.
            if (const auto* bf = dynamic_cast<const ButterFlyItem*>(&component); bf && bf->IsFly) flyer = bf;
        });
        ASSERT_NE(flyer, nullptr);
        const Vec2 offset = flyer->m_shadow->GetNode().Position() - flyer->GetNode().Position();
        EXPECT_NEAR(offset.x, 0, 0.01f) << "flying from " << from.x << " " << from.y;
        EXPECT_LT(offset.y, -0.1f) << "flying from " << from.x << " " << from.y;
    }
}

TEST_F(FlightsTest, AFlightTakesItsTimeByDistanceAndCarriesJam) {
    // A short flight hovers until its shadow has come down.
    for (const auto& [target, seconds] : {std::pair<Point, double>{{1, 0}, 0.94}, {{4, 0}, 1.07}, {{8, 8}, 1.6}}) {
        StartStill();
        Put(target, ItemType::Normal);
        Put({0, 0}, ItemType::Butterfly);
        Burst({0, 0});
        EXPECT_NEAR(SecondsUntil([at = target] { return HasBurst(at); }), seconds, 0.03);
    }

    // Cell 2 is the one piece that starts without jam, so jam there can only have come with the
    // butterfly.
    Start(WithoutRefill({"Rf+Jam B-+Jam G"}));
    Burst({0, 0});
    ExpectReleased();
    EXPECT_TRUE(Cell(2, 0).IsJamBoard);
}

TEST_F(FlightsTest, AGhostMakesThreeBombsAndEndsItsPartnerFirstOrLast) {
    using enum ItemType;
    // `None`: the ghost bursts alone. A partner with an ability of its own waits for the end, and counts for itself.
    for (const ItemType partner : {None, Normal, Line_X, Rainbow, Ghost}) {
        for (const auto& [from, centre] : {std::pair<Point, Point>{{3, 4}, {4, 4}}, {{0, 1}, {0, 0}}}) {
            for (const bool dragsGhost : {true, false}) {
                // With a second ghost, or with none, both directions give the same board, so one
                // run is enough. That makes 16 runs: 2 each for None and Ghost, 4 each for the
                // other three.
                if ((partner == Ghost || partner == None) && !dragsGhost) continue;
                SCOPED_TRACE(testing::Message() << EnumName(partner) << dragsGhost << " at " << centre.x);
                const Point ghost = partner == None ? centre : dragsGhost ? from : centre;
                const Point other = dragsGhost ? centre : from;
                StartStill({Kind::Bomb, Kind::Line, Kind::Rainbow});
                Put(ghost, Ghost);
                if (partner == None) {
                    Burst(ghost);
                } else {
                    Put(other, partner);
                    Combine(from, centre);
                    // A normal partner is gone as soon as the combination begins; the others are
                    // still there.
                    EXPECT_EQ(HasBurst(other), partner == Normal);
                }
                EXPECT_NEAR(SecondsUntil([] { return CountPieces(Bomb) == 3; }), 1.8, 0.02);
                EXPECT_TRUE(Match().SpecialEffect);
                EXPECT_NEAR(SecondsUntil([=] { return HasBurst(ghost); }), 0.2, 0.02);
                EXPECT_EQ(Match().SpecialEffect, partner == Ghost) << "a second ghost holds the board in its turn";
                ExpectReleased();
                // Without a partner, the other cell holds an ordinary piece that nothing has to
                // burst.
                EXPECT_TRUE(partner == None || HasBurst(other));
                // The order is that of the goals given to StartStill: bombs, lines, rainbows. The
                // comparisons count as 0 or 1, so from 99 a Line_X partner leaves 96, 98, 99 and a
                // second ghost 93, 99, 99.
                EXPECT_THAT(GoalsLeft(),
                            testing::ElementsAre(kGoalCount - (partner == Ghost ? 6 : 3),
                                                 kGoalCount - (partner == Line_X), kGoalCount - (partner == Rainbow)));
            }
        }
    }
}

TEST_F(FlightsTest, FoodDraggedOntoAGhostGoesBackToItsCell) {
    Start(WithoutRefill({":Misson_Food1 R:Ghost G- B-"}));
    Play({0, 0}, {1, 0});
    EXPECT_EQ(Picture(), Rows{":Misson_Food1 _ G- B-"});
}

}  // namespace
