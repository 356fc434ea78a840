#pragma once

#include <functional>

#include "engine/draw/SpriteRenderer.h"
#include "support/BoardTest.h"

/// A full board without matches or red pieces, on which nothing falls: the gaps show just where an ability has been.
class StillBoardTest : public BoardTest {
protected:
    using CellTest = std::function<bool(Point)>;

    /// Each goal asks for this many.
    static constexpr int kGoalCount = 99;

    void StartStill(std::vector<MissionKind> goals = {MissionKind::Red},
                    const Rows& rows = Rows(9, "? ? ? ? ? ? ? ? ?")) {
        Stage stage = WithoutRefill(rows);
        stage.isOrderNMission = stage.isOrderSMission = true;
        stage.missionInfo.clear();
        for (const MissionKind kind : goals) {
            const bool isSpecial = kind >= MissionKind::Line && kind <= MissionKind::Rainbow_Rainbow;
            stage.missionInfo.push_back({isSpecial ? MissionType::OrderS : MissionType::OrderN, kind, kGoalCount});
        }
        Start(stage);

        constexpr ColorType kColors[] = {ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE, ColorType::PURPLE};
        for (Board* cell : Match().m_ListBoard) {
            if (!cell->m_item) continue;
            cell->m_item->SetColor(kColors[(cell->X() + 2 * cell->Y()) % 4]);
            cell->m_item->Drop = false;
        }
    }

    /// Replaces a piece without the goals noticing.
    static Item& Put(Point at, ItemType type, ColorType color = ColorType::RED) {
        Board& cell = Cell(at.x, at.y);
        cell.ItemDestroy();
        Item& piece = *cell.GenItem(type, type == ItemType::Rainbow ? ColorType::None : color, false, false, true);
        piece.Drop = false;
        return piece;
    }

    static void Burst(Point at) {
        Cell(at.x, at.y).Brust(false, 0, true, true);
        Match().SetStep(StepType::Matching);
    }

    /// Swaps, and returns in the step in which the combination begins.
    void Combine(Point from, Point to) {
        const int moves = MovesLeft();
        Swap(from, to);
        ASSERT_TRUE(game.RunUntil([moves] { return MovesLeft() < moves; }, 2));
    }

    double SecondsUntil(const std::function<bool()>& done) {
        const double start = engine::Now();
        EXPECT_TRUE(game.RunUntil(done, 30));
        return engine::Now() - start;
    }

    static bool HasBurst(Point at) {
        const Item* piece = Cell(at.x, at.y).m_item;
        return !piece || !piece->m_SpriteRender->GetNode().IsActive();
    }

    static Rows Map(const CellTest& isMarked) {
        Rows rows(MatchDefine::MaxY);
        for (const Board* cell : Match().m_ListBoard) rows[cell->Y()] += isMarked({cell->X(), cell->Y()}) ? '*' : '.';
        return rows;
    }

    static int Count(const CellTest& isMarked) {
        return std::ranges::count_if(Match().m_ListBoard, [&](Board* cell) {
            return isMarked({cell->X(), cell->Y()});
        });
    }

    /// Runs to the end of the turn, where every flag must have been let go.
    void ExpectReleased() {
        FinishTurn();
        EXPECT_FALSE(Match().SpecialEffect);
        const auto isHeld = [](Point at) {
            const Board& cell = Cell(at.x, at.y);
            return cell.IsItemBrusting || cell.IsPanelBrusting || cell.IsDropAnim ||
                   cell.m_NextItemType != ItemType::None;
        };
        EXPECT_EQ(Count(isHeld), 0) << testing::PrintToString(Map(isHeld));
    }
};
