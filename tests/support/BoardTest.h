#pragma once

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/Item.h"
#include "playtest/BoardText.h"
#include "playtest/Invariants.h"
#include "support/GameTest.h"

using playtest::Rows, playtest::StageFromRows;

/// A test that plays small boards, written as rows of text (see playtest/BoardText.h), in the real main scene:
///
///     Start(WithoutRefill({"R R B", "G Y R"}));
///     Play({2, 1}, {2, 0});
///     EXPECT_EQ(Picture(), (Rows{"_ _ _", "G Y B"}));
///
/// A board on which no swap makes a run or a combination is shuffled as it starts, so give it one.
class BoardTest : public GameTest {
protected:
    using GameTest::GameTest;

    static MatchManager& Match() { return *MatchManager::Instance(); }
    static MissionManager& Missions() { return *MissionManager::Instance(); }
    static Board& Cell(int x, int y) { return *Match().GetBoard(x, y); }
    static Rows Picture() { return playtest::BoardAsRows(); }
    static int MovesLeft() { return Match().m_CSD.limit_Move; }
    /// What is still needed of each goal.
    static std::vector<int> GoalsLeft() {
        std::vector<int> counts;
        for (const MissionInfo& goal : Missions().List_MsInfo_PC) counts.push_back(goal.count);
        return counts;
    }

    /// No plain piece falls in, so the picture shows just what a move has left.
    static Stage WithoutRefill(const Rows& rows) {
        Stage stage = StageFromRows(rows);
        stage.defaultSpawnLine.assign(MatchDefine::MaxX, false);
        return stage;
    }

    /// Runs until the board waits for a move. A test may start any number of stages.
    void Start(const Stage& stage) { game.StartStage(stage); }

    /// Drags a piece onto its neighbour, and returns while they are still sliding.
    void Swap(Point from, Point to) { game.Swap(from.x, from.y, to.x, to.y); }

    /// Runs until the turn is over: the board waits, or a shuffle, the bonus time or a failure has just begun.
    void FinishTurn() {
        ASSERT_TRUE(game.RunUntil([] {
            const StepType step = Match().m_StepType;
            return !Match().isSwitching && (step <= StepType::Shuffling || step >= StepType::Clear);
        })) << "the turn does not end";
    }

    /// Starts the swap that the hint would show.
    void SwapAny() {
        SQR_DIR side = SQR_DIR::NONE;
        const std::vector<Board*>& cells = Match().GetHintBoard(side);
        ASSERT_FALSE(cells.empty());
        const Board& from = *cells.back();
        Swap({from.X(), from.Y()}, {from[side]->X(), from[side]->Y()});
    }

    /// A whole move. When the board waits after it, it must be sound.
    void Play(Point from, Point to) {
        Swap(from, to);
        FinishAndCheck();
    }
    void PlayAnyMove() {
        SwapAny();
        FinishAndCheck();
    }

    void ExpectSoundBoard() {
        EXPECT_THAT(playtest::FindLastingViolations(game), testing::IsEmpty()) << testing::PrintToString(Picture());
    }

private:
    void FinishAndCheck() {
        FinishTurn();
        if (Match().m_StepType == StepType::Wait) ExpectSoundBoard();
    }
};
