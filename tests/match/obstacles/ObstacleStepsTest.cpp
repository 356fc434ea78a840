/*
 * Plays turns on small boards and checks what the obstacles do after a move: ice cream grows,
 * chameleons and magic cells recolour, bears climb and spawn, belts carry pieces. A test writes
 * its board as text, starts the stage, lets turns pass with spare moves beside its own cells, and
 * compares those cells and the first goal with the expected result. The last tests stop inside a
 * phase of the turn, burst a piece or restart the stage there, and check that the board still
 * settles.
 */
#include "engine/draw/SpriteRenderer.h"
#include "frame/Debug.h"
#include "match/layers/ConveyerBeltPanel.h"
#include "match/obstacles/ObstacleTest.h"
#include "match/pieces/JellyBearItem.h"

namespace {

class ObstacleStepsTest : public ObstacleTest {
protected:
    /// With two colours a recoloured piece takes the other one. No stage may have so few, so this follows the start.
    static void NarrowColoursToRedAndGreen() {
        // The flags and the list are set together so that they agree. With red and green left, a
        // recoloured red piece must turn green, which lets a test name the result.
        Match().m_CSD.appearColor = {true, false, true, false, false, false};
        Match().m_AppearColor = {ColorType::RED, ColorType::GREEN};
    }
};

// The count given here is 0, yet Goal() reads 6 when two blocks of three layers lie on the board.
// What is left follows the ice cream present, so growth shows up in this number.
const MissionInfo kIceCream{MissionType::IceCream, MissionKind::IceCream, 0};
const MissionInfo kBears{MissionType::Bear, MissionKind::Bear, 5};

TEST_F(ObstacleStepsTest, IceCreamCoversOnlyPlainPiecesAndAddsToItsGoal) {
    struct Case {
        std::string before;
        std::string after;
        int goal;
    };
    // Growth takes one cell a turn. A block passes on its own three layers, 3 + 3 = 6, while a
    // creator gives a single one, 1 + 3 = 4. In the other rows nothing may grow: R-, a key, a
    // lolly, jam and a belt are not covered, and a caged block does not spread, so the goal stays
    // at 1.
    for (const auto& [before, after, goal] : {
             Case{"+IceCream_Block3 R G", "+IceCream_Block3 +IceCream_Block3 G", 6},
             Case{"+IceCream_Creator R # +IceCream_Block3 #", "+IceCream_Creator +IceCream_Block # +IceCream_Block3 #",
                  4},
             Case{"R- +IceCream_Block R:Key", "R- +IceCream_Block R:Key", 1},
             Case{"R+Lolly +IceCream_Block R+Jam", "R+Lolly_Cage +IceCream_Block R+Jam", 1},
             Case{"+IceCream_Block R+Conveyer(Start,Left,Right)", "+IceCream_Block R", 1},
             Case{"+IceCream_Block+Ice_Cage R", "+IceCream_Block+Ice_Cage R", 1},
         }) {
        Start(Beside({before}, {kIceCream}));
        Idle();
        EXPECT_EQ(Shown(), Rows{after});
        EXPECT_EQ(Goal(), goal) << before;
    }
}

TEST_F(ObstacleStepsTest, IceCreamWaitsItsIntervalWhichAHitStartsAgain) {
    Stage stage = Beside({"+IceCream_Block3 G B Y", "R R G R"}, {kIceCream});
    stage.IceCream_Interval = 2;
    Start(stage);
    Idle();
    // This swap lines up three R under the block and takes it from three layers to two. The hit
    // also restarts the wait, so the next idle turn is the first of two again and the goal reads
    // 2, with no second block.
    Play({3, 1}, {2, 1});
    Idle();
    EXPECT_EQ(Goal(), 2);

    stage = Beside({"+IceCream_Block G B Y"}, {kIceCream});
    stage.IceCream_Interval = 2;
    Start(stage);
    // With an interval of 2 the block grows on the second and the fourth turn, hence 1, 2, 2, 3.
    for (const int blocks : {1, 2, 2, 3}) {
        Idle();
        EXPECT_EQ(Goal(), blocks);
    }
}

TEST_F(ObstacleStepsTest, ChameleonsAndMagicCellsRecolourAfterASwapOnlyAndMayMakeAMatch) {
    for (const std::string piece : {"R:Chameleon", "R+MagicColor"}) {
        SCOPED_TRACE(piece);
        Start(Beside({piece + " G G", "# # #", "@+MagicColor _+MagicColor :Donut"}));
        NarrowColoursToRedAndGreen();
        // A hammer blow ends without a swap, so the piece must still be red afterwards.
        Hammer(2, 2);
        EXPECT_EQ(Cell(0, 0).m_item->m_Color, ColorType::RED);
        // Now a swap has been made: R turns green, joins the two G beside it and the three burst.
        // The magic cells in the bottom row hold a colourless piece and no piece, and neither may
        // be given a colour.
        Idle();
        EXPECT_FALSE(Cell(0, 0).m_item || Cell(1, 0).m_item);
        EXPECT_EQ(Cell(0, 2).m_item->m_Color, ColorType::None);
    }
}

TEST_F(ObstacleStepsTest, BearsClimbAndGetAwayUncountedAtTheTop) {
    Start(Beside({"G Y+Lolly _", "R:JellyBear R:JellyBear #", "B:JellyBear # G:JellyBear"}, {kBears}));
    // In the left column both bears move up and G ends below them. The lolly holds back the bear
    // in the middle, and the # above holds back the one on the right.
    Idle();
    EXPECT_EQ(Shown(), (Rows{"R:JellyBear Y+Lolly_Cage _", "B:JellyBear R:JellyBear #", "G # G:JellyBear"}));
    // The bear at the top leaves a plain R behind, which trades places with the bear below it. The
    // goal stays at 5 because an escape does not count as a catch.
    Idle();
    EXPECT_EQ(ShownAt(0, 0), "B:JellyBear");
    EXPECT_EQ(ShownAt(0, 1), "R");
    EXPECT_EQ(Goal(), 5);
}

TEST_F(ObstacleStepsTest, ABearClimbsOneCellAgainstAnyFallAndStaysOnABelt) {
    Start(Beside({"R:JellyBear/R G/R B/R", "# # #"}, {kBears}));
    Idle();
    // The bear stops in the middle although another piece lies beyond it: one step a turn.
    EXPECT_EQ(Shown()[0], "G R:JellyBear B");

    // The belt moves the bear one cell, and it is still a bear afterwards, although it is in the
    // top row.
    Start(Beside({"R:JellyBear+Conveyer(Start,Left,Right) G+Conveyer(End,Left,Right)"}, {kBears}));
    Idle();
    EXPECT_EQ(Shown(), Rows{"G R:JellyBear"});
}

TEST_F(ObstacleStepsTest, BearsTurnPlainOnceTheGoalIsMetAndNoneFollow) {
    // The only bear asked for is caught by a match or by the hammer. The other one, at the bottom,
    // must then become a plain B, and its start cell must send no new one although three would be
    // allowed.
    for (const bool bySwap : {true, false}) {
        Stage stage = Beside({"R:JellyBear R G R", "# # # #", "Y . . .", "B:JellyBear+JellyBearStart . . ."},
                             {{MissionType::Bear, MissionKind::Bear, 1}});
        stage.Bear_MaxExist = 3;
        Start(stage);
        bySwap ? Play({3, 0}, {2, 0}) : Hammer(0, 0);
        EXPECT_EQ(ShownAt(0, 3), "B");
        EXPECT_EQ(JellyBearItem::m_Count, 0);
    }
}

TEST_F(ObstacleStepsTest, BearsSpawnByIntervalAndBudgetAndSpareSpecialPiecesWhileTheyCan) {
    const auto start = [this](int most, int interval, int atATime) {
        Stage stage = Beside({"# # # #", "G-+JellyBearStart # R+JellyBearStart _+JellyBearStart"}, {kBears});
        stage.Bear_MaxExist = most;
        stage.Bear_Interval = interval;
        stage.Bear_SpawnCnt = atATime;
        Start(stage);
    };
    // An interval of 2 lets the first turn pass without a bear. One comes on the second even
    // though the number at a time is 0, and it takes the plain R rather than the special G-.
    start(3, 2, 0);
    Idle();
    EXPECT_EQ(JellyBearItem::m_Count, 0);
    Idle();
    EXPECT_EQ(JellyBearItem::m_Count, 1);
    EXPECT_EQ(ShownAt(0, 1), "G-");

    // A limit of 1 gives one bear although three may come at a time. A limit of 3 gives two: R and
    // then also G- are used, while the empty start cell yields none.
    for (const auto& [most, bears] : {std::pair{1, 1}, std::pair{3, 2}}) {
        start(most, 0, 3);
        Idle();
        EXPECT_EQ(JellyBearItem::m_Count, bears);
    }
}

// Belts

const Rows kBelt{"R+Conveyer(Start,Left,Right) G+Conveyer(Mid,Left,Bottom)", "# B+Conveyer(End,Top,Bottom)"};

TEST_F(ObstacleStepsTest, ABeltCarriesItsPiecesRoundAndMayMakeAMatch) {
    Start(Beside(kBelt));
    Idle();
    EXPECT_EQ(Shown(), (Rows{"B R", "# G"}));
    // Three cells make a full round in three turns, so two more bring the first picture back.
    Idle(2);
    EXPECT_EQ(Shown(), (Rows{"R G", "# B"}));

    // The belt runs to the left and brings R next to the other two, which then burst. G, from its
    // end, reappears at its start and remains.
    Start(Beside({"R R G+Conveyer(End,Right,Left) R+Conveyer(Start,Right,Left)"}));
    Idle();
    EXPECT_EQ(Shown(), Rows{"_ _ _ G"});
}

TEST_F(ObstacleStepsTest, ABeltPassesGapsOnAndABrokenOneLeavesNoStrayPiece) {
    // An empty cell travels like a piece in the first two rows. In the third, the second cell
    // expects its piece from above, so R stays and G is gone. In the fourth, R is led off the top
    // while G and B move on, and the last cell is left empty.
    for (const auto& [before, after] : std::initializer_list<std::pair<std::string, std::string>>{
             {"R+Conveyer(Start,Left,Right) _+Conveyer(End,Left,Right)", "_ R"},
             {"_+Conveyer(Start,Left,Right) R+Conveyer(End,Left,Right)", "R _"},
             {"R+Conveyer(Start,Left,Right) G+Conveyer(End,Top,Right)=5", "R _"},
             {"R+Conveyer(Mid,Right,Top) G+Conveyer(Start,Top,Left) B+Conveyer(End,Left,Right)", "G B _"},
         }) {
        Start(Beside({before}));
        Idle();
        EXPECT_EQ(Shown(), Rows{after}) << before;
    }
}

TEST_F(ObstacleStepsTest, AFirstCellTakesItsCopyFromTheLastOfItsEndsInRowOrder) {
    // Both ends feed the same start. B lies in a later row than G, so B arrives at the start and G
    // is not seen again.
    Start(Beside({"R+Conveyer(Start,Left,Right) G+Conveyer(End,Left,Right)", "# #", "B+Conveyer(End,Right,Left) #"}));
    Idle();
    EXPECT_EQ(Shown(), (Rows{"B R", "# #", "_ #"}));
}

TEST_F(ObstacleStepsTest, ABeltIsDrawnRunningFromItsWayInToItsWayOut) {
    // The straight picture runs from the left to the right, and the corner from the left downwards.
    struct Case {
        std::string belt;
        bool isCorner;
        float rotation;
        bool isMirrored;
    };
    // The mirroring comes before the turn. For Right to Bottom, the corner from left to bottom is
    // flipped to run from left to top, and a half turn then makes that right to bottom.
    for (const auto& [belt, isCorner, rotation, isMirrored] : {
             Case{"Start,Left,Right", false, 0, false},
             Case{"Start,Top,Bottom", false, -90, false},
             Case{"Start,Right,Left", false, -180, false},
             Case{"Start,Left,Bottom", true, 0, false},
             Case{"Start,Top,Left", true, -90, false},
             Case{"Start,Left,Top", true, 0, true},
             Case{"Start,Bottom,Right", true, -270, false},
             Case{"Start,Right,Bottom", true, -180, true},
         }) {
        Start(Beside({"R+Conveyer(" + belt + ")"}));
        const ConveyerBeltPanel& panel = *Cell(0, 0).GetConveyerBeltPanel();
        const Node& picture = panel.m_SpriteRender->GetNode();
        EXPECT_EQ(panel.m_SpriteRender->GetSprite(), panel.List_Sprite.at(isCorner ? 1 : 0)) << belt;
        EXPECT_EQ(picture.LocalRotation(), rotation) << belt;
        EXPECT_EQ(picture.LocalScale().y < 0, isMirrored) << belt;
    }
}

TEST_F(ObstacleStepsTest, EachBeltCellKnowsTheOneItHandsOnToAndSaysWhenItPointsOffTheBoard) {
    const auto next = [](int x, int y) { return Match().GetNextCoveyerBelt(*Cell(x, y).GetConveyerBeltPanel()); };
    Start(Beside(kBelt));
    EXPECT_EQ(next(0, 0), Cell(1, 0).GetConveyerBeltPanel());
    EXPECT_EQ(next(1, 0), Cell(1, 1).GetConveyerBeltPanel());
    EXPECT_EQ(next(1, 1), nullptr) << "after the last cell";

    Start(Beside({"R+Conveyer(Start,Left,Left) G+Conveyer(Mid,Left,Bottom)", "B Y"}));
    // The message is written only while this switch is on. It is shared by the whole program, so
    // the old value is put back at the end for later tests.
    const bool wasLogging = std::exchange(Util::Debug::bLogError, true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(next(1, 0), nullptr) << "the cell below has no belt";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(next(0, 0), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("if(NextBoard == null)"));
    Util::Debug::bLogError = wasLogging;
}

TEST_F(ObstacleStepsTest, FoodThatABeltBringsToAnExitIsDelivered) {
    Start(Beside({":Misson_Food1+Conveyer(Start,Left,Right) R+Conveyer(End,Left,Right)+FoodArrive"},
                 {{MissionType::Food, MissionKind::StrawberryCake, 2}}));
    Idle();
    EXPECT_EQ(Shown(), Rows{"R _"});
    EXPECT_EQ(Goal(), 1);
}

// Late bursts

TEST_F(ObstacleStepsTest, ALateBurstAtAnyMomentLosesNoPieceAndLetsEveryObstacleActOnce) {
    // Each obstacle has an area walled off by #, so that its result does not depend on the others.
    // The piece to be burst, at (3, 7), touches none of them.
    const Rows rows{kBelt[0] + " # Y", kBelt[1] + " # R:JellyBear", "# # # #", "R:Chameleon # R+MagicColor #",
                    "# # # #",         "+IceCream_Block G B #",     "# # # #", "Y+JellyBearStart # # Y"};
    // Steps of 7 frames place the burst at 22 moments, from 0 to 147 frames after the belt phase
    // begins, and the outcome must be the same for each.
    for (int frames = 0; frames < 150; frames += 7) {
        SCOPED_TRACE(frames);
        Stage stage = Beside(rows, {kBears, kIceCream});
        stage.Bear_MaxExist = 2;
        Start(stage);
        NarrowColoursToRedAndGreen();
        SwapIdly();
        RunTo(StepType::ConveyerBelt);
        game.Frames(frames);
        Cell(3, 7).Brust(true, 0, true, false);
        game.Frames(20);
        game.Settle();
        ExpectSoundBoard();

        // The two lowest rows are left out, since the burst and the new bear change the last one.
        // The count of 2 covers it: the bear that climbed and the one that spawned.
        const Rows shown = Shown();
        EXPECT_EQ(Rows(shown.begin(), shown.begin() + 6),
                  (Rows{"B R # R:JellyBear", "# G # Y", "# # # #", "G:Chameleon # G+MagicColor #", "# # # #",
                        "+IceCream_Block +IceCream_Block B #"}));
        EXPECT_EQ(JellyBearItem::m_Count, 2);
        Idle();
        EXPECT_EQ(ShownAt(0, 0), "G") << "the next move finds the phases ready";
    }
}

TEST_F(ObstacleStepsTest, APieceMayBurstOrTheStageRestartWhileAPhaseMovesIt) {
    const std::pair<StepType, Rows> phases[] = {{StepType::ConveyerBelt, kBelt},
                                                {StepType::Chameleon, {"G R:Chameleon"}},
                                                {StepType::MagicColor, {"G R+MagicColor"}},
                                                {StepType::BearJump, {"G Y", "# R:JellyBear"}},
                                                {StepType::BearSpawn, {"G R+JellyBearStart"}}};
    for (const auto& [step, rows] : phases) {
        for (const int frames : {0, 12, 25}) {
            SCOPED_TRACE(std::string(EnumName(step)) + " " + std::to_string(frames));
            // The first pass leaves the phase half done, so that the Start of the second pass is
            // the restart under test. The second pass then bursts the piece at (1, 0) at the same
            // moment.
            for (const bool restarts : {true, false}) {
                Stage stage = Beside(rows, {kBears});
                stage.Bear_MaxExist = 1;
                // Column 1 gets new pieces, unlike the rest of the board, so the burst cell must
                // be filled again by the time of the last check.
                stage.defaultSpawnLine[1] = true;
                Start(stage);
                ExpectSoundBoard();
                SwapIdly();
                RunTo(step);
                game.Frames(frames);
                if (!restarts) Cell(1, 0).Brust(true, 0, true, false);
            }
            game.Frames(20);
            game.Settle();
            ExpectSoundBoard();
            EXPECT_TRUE(Cell(1, 0).m_item);
        }
    }
}

}  // namespace
