#include <fmt/format.h>

#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "engine/Scene.h"
#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/StageValidation.h"
#include "match/pieces/JellyMon.h"
#include "playtest/Driver.h"
#include "screens/stage/TutorialManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace playtest {

void Driver::StartStage(int stage) {
    FinishStartUp();
    // Drops a stage of one's own left by an earlier start, which would otherwise still stand in
    // for the numbered one.
    MatchManager::Instance()->SetStandInStage(std::nullopt);
    EnterStage(stage);
}

void Driver::StartStage(const Stage& stage) {
    // The game would only show its notice; this says what is wrong.
    ValidateStage(stage, "the stage");
    FinishStartUp();
    // Has to follow FinishStartUp, because the managers may not exist before it.
    GameManager::Instance()->m_GameData.gameAsset.CashItemCover.fill(false);
    MatchManager::Instance()->SetStandInStage(stage);
    EnterStage(1);
}

void Driver::EnterStage(int stage) {
    GameManager& game = *GameManager::Instance();
    WindowManager& windows = *WindowManager::Instance();
    windows.CloseAll();
    game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(stage);
    if (!RunUntil([&] { return !game.IsBusy(); })) throw Failure("the last stage does not make way");
    // A refused stage shows in two ways: the game has left the match state, or it has opened its
    // notice.
    if (game.GetGameState() != GAMESTATE::ThreeMatch || windows.IsActive(WindowIds::notice_window)) {
        throw Failure("the stage is missing or cannot be played");
    }
    PassOpeningWindows();
}

void Driver::PassOpeningWindows() {
    const WindowManager& windows = *WindowManager::Instance();
    // Settles before each look at the state, and closes one window per round until the match
    // leaves PrepareGame.
    for (Settle(); MatchManager::Instance()->m_MatchState == MatchState::PrepareGame; Settle()) {
        m_longestWait = 0;  // the stage's first turn begins as its windows go
        if (windows.IsActive(WindowIds::animal_get_window)) {
            Press("OK");
        } else if (windows.IsActive(WindowIds::mission_window)) {
            Back();
        } else {
            throw Failure("a window keeps the stage from beginning");
        }
    }
}

bool Driver::IsBoardWaiting() {
    const MatchManager* match = MatchManager::Instance();
    if (!match || !GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) return false;
    // Playing alone is not enough: the current step must exist and be the one that waits for
    // input.
    if (match->m_MatchState != MatchState::Playing || !match->m_Step || match->m_StepType != StepType::Wait)
        return false;
    if (match->isSwitching || match->SpecialEffect || match->CreateCnt > 0 || JellyMon::JellyMon_Fly) return false;
    if (UI_ThreeMatch::Instance()->IsBoosterUnderWay() || TutorialManager::Instance()->IsTurningPage()) return false;
    // What a booster has hit is still bursting before the phase changes.
    return std::ranges::none_of(match->m_ListBoard, [](const Board* cell) {
        return cell->IsDropAnim || cell->IsItemBrusting || cell->IsPanelBrusting;
    });
}

Vec2 Driver::PixelOfCell(int x, int y) {
    if (const EditorManager* editor = EditorManager::Instance()) {
        // Checked before the index is formed, since x = MaxX with y = 0 would give index MaxX,
        // which is cell (0, 1).
        const bool isInGrid = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
        const EBoard* cell = isInGrid ? editor->GetEBoard(x + MatchDefine::MaxX * y) : nullptr;
        if (!cell) throw Failure(fmt::format("there is no cell {} {}", x, y));
        return PixelOf(cell->GetNode());
    }
    const MatchManager* match = MatchManager::Instance();
    if (!match || !match->m_gameField->IsActiveInHierarchy()) throw Failure("no board is shown");
    const Board* cell = match->GetBoard(x, y);
    if (!cell) throw Failure(fmt::format("there is no cell {} {}", x, y));
    // Board cells lie in the world and need its camera, while the editor's cells are canvas nodes
    // and go through PixelOf.
    return engine::CurrentScene().WorldCamera().WorldToScreen(cell->GetBoardPos());
}

void Driver::Swap(int x1, int y1, int x2, int y2) {
    // Both pixels are worked out before the drag begins, so a missing cell throws with no pointer
    // left down.
    Drag(PixelOfCell(x1, y1), PixelOfCell(x2, y2));
}

void Driver::Tap(int x, int y) {
    TapAt(PixelOfCell(x, y));
}

}  // namespace playtest
