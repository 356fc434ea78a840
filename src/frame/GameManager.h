#pragma once

#include <string>
#include <vector>

#include "frame/Engine.h"
#include "frame/GameState.h"
#include "frame/save/GameData.h"

namespace engine {
class Camera;
}
class UI_Base;

/// The root controller of the main scene. It runs the start-up, owns the saved game, fits the cameras to the screen,
/// switches between the screens, and starts and ends stages on their behalf.
class GameManager final : public Component, public Published<GameManager> {
public:
    enum class LeaderBoard { BestScore = 0, BsetStage = 1, StartCollector = 2 };
    enum class Achivenment { StageClear = 0, StartCollector = 1, Combo = 2, Score = 3 };

    /// Raised after the cameras have been fitted to a new screen size.
    static inline Signal<> ResolutionChange;

    engine::Camera* m_uguiCamera = nullptr;
    engine::Camera* m_matchCamera = nullptr;
    std::vector<UI_Base*> m_uiRootInfo;
    /// Loaded as this component starts, which is before any other does.
    GameData m_GameData;
    /// The scene was loaded to test-play a stage from the level editor.
    bool isPlayFromEditor = false;
    /// The password of the zipped resources, in hexadecimal. A secret: it comes from the settings and is never logged.
    std::string m_zipCode;
    /// Start-up waits until the terms of use have been accepted.
    bool m_Agreement = false;

    /// Does nothing when that is the current state already.
    void SetGameState(GAMESTATE state);
    GAMESTATE GetGameState() const;
    static bool EqualCurrentGameState(GAMESTATE state);

    /// These take effect in the next frame, or when a paused match has come to its end. Of several that are asked for
    /// meanwhile only the last does.
    void GameStart(int stage);
    void GameEnd();

    bool HasStartedUp() const { return m_isGameDataLoaded && !m_startUp.IsRunning(); }
    /// Whether the start-up is under way, or a stage's start or end has been asked for and has not happened yet.
    bool IsBusy() const { return !HasStartedUp() || m_stageChange.IsRunning(); }

    /// Whether the world map's stage buttons take presses.
    bool IsTouch() const { return m_isTouch; }
    void IsTouch(bool isTouch) { m_isTouch = isTouch; }

    /// The code of the device's language; "en" for one that the game is not translated into.
    static std::string LanguageCode();

    /// Replaces the saved game in memory by the stored one, or by a new one.
    void GameDataLoad();

    /// Unlocks every step of the family that `value` has reached. While signed out it does nothing, so a later
    /// comparison catches up.
    void GPGS_AchivenmentCompare(Achivenment type, int value);
    /// Unlocks the family's next step, and saves.
    void GPGS_AchivementUpdate(Achivenment type);
    /// Does nothing while signed out.
    void GPGS_LeaderBoardUpdate(LeaderBoard type, int value);
    /// The game services' identifiers, from the settings; a family has one for each step.
    static const std::vector<std::string>& AchievementIds(Achivenment type);
    static const std::string& LeaderBoardId(LeaderBoard type);

    // The developer modes, each switched on by a marker folder in the download folder.
    static bool SandBoxMode();
    static bool AdTest();
    /// In the stage mode: grants stars and bank coins, moves the progress on to the stage asked for, and gives true.
    bool ModeCheck();

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override { ResolutionCheck(); }
    void OnApplicationQuit() override;

private:
    void Init();
    void CameraOrthographicSize();
    void ResolutionCheck();

    Routine StartProcess();
    void LoadLanguageAndTables() const;
    Routine WaitForAgreement();

    Routine Co_GameStart(int stage);
    Routine Co_GameEnd();

    UI_Base* m_CrruntUI = nullptr;
    engine::RoutineHandle m_startUp;
    engine::RoutineHandle m_stageChange;
    bool m_isTouch = true;
    bool m_isGameDataLoaded = false;
    bool isAgree = false;
    int m_currentScreenHeight = 0;  ///< Pixels, as of the last check.
    int m_currentScreenWidth = 0;
};
