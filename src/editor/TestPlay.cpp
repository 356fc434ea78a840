/*
 * Watches the game's state once a frame: it waits for the start-up to finish, begins the match
 * once, and from the next frame on returns to the editor when the state is no longer `ThreeMatch`.
 */
#include "editor/TestPlay.h"

#include "editor/EditorSession.h"
#include "frame/GameManager.h"
#include "match/MatchManager.h"
#include "screens/map/AnimalManager.h"

void TestPlay::OnLateUpdate() {
    const GameManager& game = *GameManager::Instance();
    if (!game.HasStartedUp()) return;
    // Returning here keeps the state from being judged in the frame that starts the match.
    if (!std::exchange(m_hasBegun, true)) return Begin();
    if (game.GetGameState() != GAMESTATE::ThreeMatch) MatchManager::Instance()->GoToEditor();
}

void TestPlay::Begin() {
    const EditorSession& session = EditorSession::Get();
    GameManager& game = *GameManager::Instance();
    game.m_GameData.gameAsset.CashItemCover.fill(false);
    game.m_GameData.gameAsset.Animal.fill(AnimalManager::kAnnounced);
    MatchManager::Instance()->SetStandInStage(session.testPlay, session.stageNumber);
    game.GameStart(session.stageNumber);
}
