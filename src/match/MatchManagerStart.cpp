// Starting and stopping a stage.

#include "frame/Debug.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/data/DataManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/time/RealTime.h"
#include "frame/windows/NoticeWindow.h"
#include "frame/windows/WindowManager.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/StageValidation.h"
#include "match/layers/CakePanel.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"
#include "match/pieces/JellyMon.h"
#include "match/pieces/RainbowItem.h"
#include "match/steps/BaseStep.h"
#include "screens/map/AnimalGetWindow.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "screens/rewards/RewardBox.h"
#include "screens/stage/MissionWindow.h"
#include "screens/stage/TutorialManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

constexpr int kStageBrokenText = 1090;
constexpr int kLastTutorialPage = 10;

}  // namespace

void MatchManager::StartGame(int stage) {
    m_StageIndex = stage;
    WindowManager::Instance()->CloseAll();
    LoadAndStart(0);
}

void MatchManager::StartGame() {
    LoadAndStart(m_DataSet);
}

// Two kinds of failure end in RefuseStage: a runtime_error while loading, and an empty result for
// a stage that does not exist. Other exceptions pass through.
void MatchManager::LoadAndStart(int set) {
    std::optional<Stage> stage;
    try {
        stage = IsStandIn() ? m_standInStage : DataManager::LoadStage(m_StageIndex, set);
    } catch (const std::runtime_error& error) {
        return RefuseStage(error.what());
    }
    if (!stage) return RefuseStage(DataManager::StageResource(m_StageIndex) + " is missing");
    StartGame(std::move(*stage));
}

// The stage is ended before the notice opens, so the notice appears after the switch to the world
// map. The player sees a general text; the reason goes to the log.
void MatchManager::RefuseStage(const std::string& reason) {
    Util::Debug::LogError(reason);
    EndGame();
    auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window);
    if (notice) notice->notice_setting(TableDataManager::Instance()->GetLocalizeText(kStageBrokenText));
}

void MatchManager::StartGame(Stage stage) {
    try {
        // Checked before m_CSD is replaced, so the code below and the board builders can rely on a
        // stage that has passed.
        ValidateStage(stage, DataManager::StageResource(m_StageIndex));
    } catch (const InvalidStage& error) {
        return RefuseStage(error.what());
    }

    // Must precede the new data: routines and pieces of the previous stage would otherwise go on
    // working with the new m_CSD.
    StopStage();
    StageItemManager::Instance()->NowPlayStage = m_StageIndex;
    SoundManager::Instance()->PlayBGM(LooksRandom().CoinFlip() ? "play_bgm1" : "play_bgm2");
    m_CSD = std::move(stage);
    // Stages without gravity of their own get it here, before BoardSetting hands m_CSD to the
    // cells.
    if (!m_CSD.isUseGravity) m_CSD.CreateGravity();
    m_CSD.ColorUncoloredPieces();

    StepInit();
    VariableInit();
    m_itemMgr->Init();
    m_uiThree->UI_Init();
    MissionManager::Instance()->MissionSetting(m_CSD);
    MissionPopupSetting();
    StageSetting();
    CrazyLevelSetting();

    // Routines run on active nodes only, and layers may start theirs as they are made.
    m_gameField->SetActive(true);
    BoardSetting();
    // Layers need initialised cells, and the pieces that RegenMatches adds come after them.
    // BoardPosionSetting also follows, as it measures the cells that have panels.
    PanelSetting();
    StartRoutine(RegenMatches());
    BoardPosionSetting();
    RewardBox->ReStart();
    GravityDisplayer::ClearData();

    SetMatchState(MatchState::PrepareGame);
    IsPlaytimeChk = true;
    GameStartTime = RealTime::time();
}

void MatchManager::StopStage() {
    // At once: merely ending the page would bring up the next one over whatever follows the stage.
    if (TutorialManager& tutorial = *TutorialManager::Instance(); tutorial.isTutorial) tutorial.Tutorial_Init(false);
    // Focus and hint are calmed while their pieces are still in play; after Restore_All the pool
    // has them back, and resetting them would touch pieces already handed in.
    FocusInit();
    HintInit();
    ObjectPool::Instance()->Restore_All();
    GetNode().Recycle();

    // What the work that was just dropped would have put back when it ended.
    m_Step = nullptr;
    // These values are set directly and not through SetStep or SetMatchState, which would start
    // the work belonging to the new step or state.
    m_StepType = StepType::Wait;
    m_MatchState = MatchState::PrepareGame;
    SpecialEffect = isSwitching = MatchPause = IsShowComboText = false;
    CreateCnt = 0;
    BaseStep::isItemStep = false;
    RainbowItem::m_BurstCount = 0;
    JellyMon::JellyMon_Fly = false;
    CakePanel::CakePanelAbility = false;
    Item::SwitchStart = Item::SwitchingTouch = false;
    SwitchingApply.Clear();
    m_uiThree->m_MatchPause->SetActive(false);
}

// The step objects outlive a stage and are used again, so their own state has to be reset here.
void MatchManager::StepInit() {
    for (const auto& [type, step] : m_DicStep) step->Step_Init();
}

void MatchManager::VariableInit() {
    m_TouchState = TouchState::Switching;
    // A combo starts at 1, the same value that ComboText returns it to.
    ComboCnt = BonusComboCnt = 1;
    // With CountineFail at 0 the first failure of the new stage gets the first continue offer
    // again.
    CountineFail = GameScore = 0;
    m_uiThree->ScoreUpdate(0);
}

void MatchManager::MissionPopupSetting() {
    // May run long after this method, when the animal's window closes. It reads m_CSD at that
    // moment, so the goals are those of the stage then loaded.
    const Action showMission = [this] {
        auto* mission = WindowManager::Instance()->Open<MissionWindow>(WindowIds::mission_window);
        if (mission) mission->MissioninfoSetting(m_CSD);
    };
    const std::optional<AnimalManager::AnimalType> newcomer = AnimalManager::FirstUnannounced();
    if (!newcomer) return showMission();

    if (WorldMapUI* bar = WorldMapUI::instance()) bar->SetNotiAnimalSkin();
    auto* notice = WindowManager::Instance()->Open<AnimalGetWindow>(WindowIds::animal_get_window);
    // Without the animal's window the goals come at once.
    if (!notice) return showMission();
    notice->SetNotice(*newcomer, false, 0, {});
    // The goals follow when the animal's window is closed, so the two windows do not open
    // together.
    notice->CloseCall = showMission;
}

bool MatchManager::TutorialCheck() {
    if (m_DataSet != 0 || IsStandIn() || m_gameMgr->isPlayFromEditor) return false;
    return TutorialManager::Instance()->Tutorial_Start(m_StageIndex, 0, kLastTutorialPage);
}
