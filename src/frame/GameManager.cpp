/*
 * Fits the cameras to the screen, switches between the screens' UI roots, and starts or ends a
 * stage once the match is ready for it. A stage request runs as a routine that first waits in
 * WaitForMatch and then calls MatchManager. The start-up routine launched in OnStart is the source
 * of the loaded flag that guards saving on quit.
 */
#include "frame/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "frame/UI_Base.h"
#include "match/MatchManager.h"
#include "platform/Window.h"

namespace {

// The signal is static, so its listeners would otherwise outlast the scene objects that they
// belong to.
const engine::ResetOnUnload kReset([] { GameManager::ResolutionChange.Clear(); });

float RoundToHundredths(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100) / 100);
}

/// A frame, and then for as long as a skipped bonus time takes to come to rest.
Routine WaitForMatch() {
    co_await NextFrame();
    const MatchManager& match = *MatchManager::Instance();
    // A match that is not paused lets the request through after the one frame; a paused one is
    // polled each frame until its step is Clear.
    if (!match.MatchPause) co_return;
    while (match.m_StepType != StepType::Clear) co_await NextFrame();
}

}  // namespace

void GameManager::OnCreate() {
    if (platform::Window* window = engine::App().GetHost().window) window->SetKeepAwake(true);
    Init();
}

void GameManager::OnStart() {
    SetGameState(GAMESTATE::Main);
    m_startUp = StartRoutine(StartProcess());
}

void GameManager::OnApplicationQuit() {
    // Without a loaded game, m_GameData still holds its defaults, and saving those would overwrite
    // the player's progress.
    if (m_isGameDataLoaded) m_GameData.SaveData();
}

void GameManager::Init() {
    m_isTouch = true;
    CameraOrthographicSize();
}

void GameManager::CameraOrthographicSize() {
    // Half heights in world units: the least, and what keeps the width of a 9:16 screen in view on a taller one.
    constexpr float kLeastSize = 5.9f;
    constexpr float kSizePerAspect = 3.31875f;

    const Vec2 screen = engine::App().ScreenSize();
    m_currentScreenWidth = static_cast<int>(screen.x);
    m_currentScreenHeight = static_cast<int>(screen.y);

    const float aspect = RoundToHundredths(screen.y / screen.x);
    // A 1080 by 1920 screen gives 1.78 and takes the least size directly, since the product would
    // round to 5.91. At 1080 by 2400 the aspect is 2.22 and the size 7.37; at 3:4 the product is
    // 4.41, so the least size holds.
    const float size = aspect == 1.78f ? kLeastSize : std::max(kLeastSize, RoundToHundredths(aspect * kSizePerAspect));
    for (engine::Camera* camera : {m_matchCamera, m_uguiCamera}) {
        if (camera) camera->SetOrthographicSize(size);
    }
}

void GameManager::ResolutionCheck() {
    // Runs at each late update against the size stored by the last fit, so the signal is raised
    // once per change and its listeners find the cameras already fitted.
    if (engine::App().ScreenSize() == Vec2(m_currentScreenWidth, m_currentScreenHeight)) return;
    CameraOrthographicSize();
    ResolutionChange();
}

void GameManager::SetGameState(GAMESTATE state) {
    if (m_CrruntUI && m_CrruntUI->m_GameState == state) return;
    // The old screen ends while its node is still active, and the new one starts only after the
    // loop has switched the nodes.
    if (m_CrruntUI) m_CrruntUI->EndUI();
    for (UI_Base* root : m_uiRootInfo) {
        if (!root) continue;
        const bool isWanted = root->m_GameState == state;
        root->GetNode().SetActive(isWanted);
        if (isWanted) m_CrruntUI = root;
    }
    if (m_CrruntUI) m_CrruntUI->StartUI();
}

GAMESTATE GameManager::GetGameState() const {
    // Main stands in until a first root has been chosen.
    return m_CrruntUI ? m_CrruntUI->m_GameState : GAMESTATE::Main;
}

bool GameManager::EqualCurrentGameState(GAMESTATE state) {
    if (Instance()) return Instance()->GetGameState() == state;
    Util::Debug::LogError("GameManager Instance isn't created. Can't found GameState");
    return false;
}

void GameManager::GameStart(int stage) {
    // Starts and ends share this handle, so a request of either kind cancels a waiting one of the
    // other.
    m_stageChange.Stop();
    m_stageChange = StartRoutine(Co_GameStart(stage));
}

void GameManager::GameEnd() {
    m_stageChange.Stop();
    m_stageChange = StartRoutine(Co_GameEnd());
}

Routine GameManager::Co_GameStart(int stage) {
    co_await WaitForMatch();
    MatchManager::Instance()->SetBackground(stage);
    MatchManager::Instance()->StartGame(stage);
}

Routine GameManager::Co_GameEnd() {
    co_await WaitForMatch();
    MatchManager::Instance()->EndGame();
}
