#pragma once

#include "match/layers/LayerTest.h"

/// Small boards beside five spare moves, with which a test lets turns go by that touch nothing on its own cells.
class ObstacleTest : public LayerTest {
protected:
    /// Up to four columns without refill. The goals come before one that is never met.
    Stage Beside(Rows rows, const std::vector<MissionInfo>& goals = {}) {
        m_size = {static_cast<int>(CellsOf(rows[0]).size()), static_cast<int>(rows.size())};
        m_idleMoves = 0;
        rows.resize(MatchDefine::MaxY);
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            for (auto x = CellsOf(rows[y]).size(); x < 5; ++x) rows[y] += " .";
            rows[y] += y % 2 == 0 ? " P P O P" : " # # # #";
        }
        Stage stage = WithoutRefill(rows);
        stage.isOrderSMission = stage.isWaferMission = stage.isFoodMission = true;
        stage.isIceCreamMission = stage.isJamMission = true;
        for (const MissionInfo& goal : goals) stage.isBearMission |= goal.type == MissionType::Bear;
        stage.missionInfo.insert(stage.missionInfo.begin(), goals.begin(), goals.end());
        return stage;
    }

    /// The test's own cells.
    Rows Shown() const {
        Rows rows(m_size.y);
        for (int y = 0; y < m_size.y; ++y) {
            for (int x = 0; x < m_size.x; ++x) rows[y] += (x > 0 ? " " : "") + ShownAt(x, y);
        }
        return rows;
    }

    /// Starts a spare move; there are four before the board is shuffled.
    void SwapIdly() {
        const int y = 2 * m_idleMoves++;
        Swap({8, y}, {7, y});
    }
    void Idle(int moves = 1) {
        for (; moves > 0; --moves) {
            SwapIdly();
            FinishTurn();
            if (Match().m_StepType == StepType::Wait) ExpectSoundBoard();
        }
    }
    void RunTo(StepType step) {
        ASSERT_TRUE(game.RunUntil([step] { return Match().m_StepType == step; }, 10));
    }

    template <class Kind>
    static Kind& Piece(int x, int y) {
        if (!Cell(x, y).m_item) throw std::runtime_error("the cell is empty");
        return dynamic_cast<Kind&>(*Cell(x, y).m_item);
    }
    static int Goal(int slot = 0) { return GoalsLeft().at(slot); }

private:
    Point m_size{};
    int m_idleMoves = 0;
};
