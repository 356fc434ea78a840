/*
 * Carries the stage display from one stage to the next. `UI_Init` first runs `EndStage`, which
 * stops the routines, timed calls and icons of the stage before, and then sets up boosters and the
 * banner; disabling the display runs `EndStage` too. Button presses arrive in `ButtonClick`, which
 * opens the pause window or passes a booster on to `CashItemSelect`.
 */
#include "screens/stage/UI_ThreeMatch.h"

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/map/AnimalManager.h"
#include "screens/map/StageItemManager.h"
#include "services/AdManager.h"

void UI_ThreeMatch::OnCreate() {
    for (Button* button : {m_editStartButton, m_editEndButton}) {
        if (button) button->GetNode().SetActive(false);
    }
    DrawAdRewardItem();
}

void UI_ThreeMatch::OnStart() {
    ObjectPool::Instance()->CreatePool(PF_GetMissionItem, 50);
    ObjectPool::Instance()->CreatePool(PF_ScoreText, 90);
}

void UI_ThreeMatch::OnDisable() {
    EndStage();
    // The ad manager may already be gone when the display is disabled.
    if (AdManager* ads = AdManager::Instance()) ads->Banner_Top_Hide();
}

void UI_ThreeMatch::StartUI() {
    m_threeMatchObject->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    if (m_threeMatchObject) m_threeMatchObject->SetActive(false);
}

void UI_ThreeMatch::UI_Init() {
    EndStage();
    m_animalManager->SetAnimal(StageItemManager::Instance()->NowPlayStage);
    CashItemInit();
    for (int i = 0; i < kBoosterCount; ++i) CashItemUpdate(i);
    m_cashUseCnt.fill(0);
    // Not through `CashItemSelect`, which would refuse when the last stage was left in the middle of a turn.
    if (SelectCashItem != CashItem::None) Deselect();
    ShowBlock(nullptr);
    SetAdBtn(false);
    MovesAnimationSetting(false);
    // Started after `EndStage`, which would otherwise stop the retry along with the old routines.
    if (!AdManager::Instance()->Banner_Top_Show()) StartRoutine(RetryTopBanner());
}

Routine UI_ThreeMatch::RetryTopBanner() {
    AdManager& ads = *AdManager::Instance();
    // Tries once a second. Only seconds without a ready banner count, and the 101st such miss ends
    // the routine; while a window keeps the banner hidden it waits without limit.
    for (int misses = 0; misses <= 100;) {
        co_await Seconds(1);
        const WindowManager& windows = *WindowManager::Instance();
        const bool isKeptHidden =
            windows.IsActive(WindowIds::pause_window) || windows.IsActive(WindowIds::game_result_window);
        if (!ads.IsBannerTopReady()) {
            ++misses;
        } else if (!isKeptHidden && ads.Banner_Top_Show()) {
            co_return;
        }
    }
}

void UI_ThreeMatch::EndStage() {
    StopAllRoutines();
    // Stopped booster routines can no longer count themselves out, and a leftover count would keep
    // `IsBoosterUnderWay` true in the next stage.
    m_boostersUnderWay = 0;
    CancelTimedCalls();
    ClearMissionItemAnim();
    m_movePlusAni->KillTweens();
    m_movePlusAni->SetActive(false);
    if (m_StageClear) m_StageClear->SetActive(false);
}

void UI_ThreeMatch::ButtonClick(const Node& obj) {
    constexpr PerBooster<std::string_view> kBoosterButtons{"C_Item1", "C_Item2", "C_Item3"};

    const MatchManager& match = *MatchManager::Instance();
    // A press during a swap or while the board is moving is dropped, not kept for later.
    if (obj.Name() == "Pause" && match.m_StepType == StepType::Wait && !match.isSwitching) {
        WindowManager::Instance()->Open(WindowIds::pause_window);
    }
    for (int i = 0; i < kBoosterCount; ++i) {
        const auto booster = static_cast<CashItem>(i);
        // Pressing the selected booster again calls it off.
        if (obj.Name() == kBoosterButtons[i]) CashItemSelect(SelectCashItem == booster ? CashItem::None : booster);
    }
}

Vec3 UI_ThreeMatch::BoardToUi(Vec3 point) {
    const GameManager& game = *GameManager::Instance();
    // The two cameras share only the screen, so the point goes through screen coordinates; its
    // depth is replaced by 0.
    return {game.m_uguiCamera->ScreenToWorld(game.m_matchCamera->WorldToScreen(point)), 0};
}

Node& UI_ThreeMatch::ShowPooled(const Template* recipe) {
    // Place and scale are reset because a pooled copy may still have those of its last use.
    return ObjectPool::Instance()->GetObject(recipe, *m_objPanel)->SetLocalPosition(Vec3(0)).SetLocalScale(1);
}
