/*
 * Shows a stage's goals for a few seconds and then lets play begin. Opening the window starts a
 * timer that closes it, unless the player closes it first or chooses the video, which stops the
 * timer. Closing does not start the game itself: Mission_Pop does so at the end of the closing
 * animation, after adding the extra moves if the video was rewarded.
 */
#include "screens/stage/MissionWindow.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/AtlasManager.h"
#include "frame/Debug.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/windows/AniWindows.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/map/AnimalManager.h"
#include "screens/map/StageItemManager.h"
#include "screens/stage/GoalItem.h"
#include "services/AdManager.h"

namespace {

constexpr float kSecondsShown = 3;
constexpr int kMovesForVideo = 3;

void BeginPlay() {
    // A board that can never have a move is lost while this window is still open.
    if (MatchManager::Instance()->m_MatchState != MatchState::PrepareGame) return;
    // The tutorial check runs while the state is still PrepareGame.
    MatchManager::Instance()->TutorialCheck();
    MatchManager::Instance()->SetMatchState(MatchState::Playing);
}

}  // namespace

void MissionWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    // Kept so that AdView can stop it.
    m_autoClose = StartRoutine(CloseByItself());
}

void MissionWindow::OnInit() {
    // Cleared here so that a reward from an earlier showing is not paid again.
    m_isReward = false;
    m_title->SetText(TableDataManager::Instance()->GetLocalizeText(42));
    m_missionTxt->SetText(TableDataManager::Instance()->GetLocalizeText(43));
    SetAnimal(StageItemManager::Instance()->NowPlayStage);
}

// Gives back the animal of the last showing before taking a new one. If none can be had, the
// window goes without.
void MissionWindow::SetAnimal(int stage) {
    Animal::Release(m_animal);
    const AnimalManager::AnimalType kind = AnimalManager::LargestFor(stage);
    m_animal = Animal::Take(AnimalManager::TemplateOf(kind), *m_mask);
    if (!m_animal) return;
    m_animal->GetNode().SetAnchoredPosition({-130, -100}).SetLocalScale(1.5f);
    // A skin value above zero means there is a choice, and a coin flip decides whether it is worn.
    if (PlayerAssetManager::Instance()->GetAnimalSkin(static_cast<int>(kind)) > 0) {
        m_animal->SetSkin(LooksRandom().CoinFlip());
    }
    m_animal->Play(false);
}

// Fills one slot per goal and hides the rest. Without any goal it logs an error and leaves the
// video offer as it was.
void MissionWindow::MissioninfoSetting(const Stage& stage) {
    const std::vector<MissionInfo>& goals = stage.missionInfo;
    for (std::size_t i = 0; i < m_mission.size(); ++i) {
        const Node& slot = m_mission[i]->SetActive(i < goals.size());
        if (!slot.IsActive()) continue;
        const std::string_view icon = GoalItem::GetMissionSpriteName(goals[i].kind);
        slot.GetInChildren<Image>()->SetSprite(AtlasManager::Instance()->GetSprite(icon));
        slot.GetInChildren<Text>()->SetText(std::to_string(goals[i].count));
    }
    if (goals.empty()) {
        Util::Debug::LogError("미션이 세팅되어 있지 않습니다.!");
        return;
    }
    m_adObject->SetActive(AdManager::Instance()->IsAdRewardedReady());
}

Routine MissionWindow::CloseByItself() {
    co_await Seconds(kSecondsShown);
    // An ad may cover the window when the time is up. The routine then waits for its end and gives
    // the goals another full 3 seconds.
    if (AdManager::Instance()->IsShowAd()) {
        while (AdManager::Instance()->IsShowAd()) co_await NextFrame();
        co_await Seconds(kSecondsShown);
    }
    Click_MissionPop();
}

// With no video ready the window simply closes, and play begins without extra moves.
void MissionWindow::AdView() {
    if (!AdManager::Instance()->IsAdRewardedReady()) {
        Close();
        return;
    }
    // Otherwise the timer could close the window behind the video.
    m_autoClose.Stop();
    m_isReward = false;
    AdManager::Instance()->ShowRewardedVideo("InGame", [this] {
        // Set before closing, because Mission_Pop reads it to decide on the extra moves.
        m_isReward = true;
        Close();
    });
}

void MissionWindow::Mission_Pop() {
    GetNode().Get<Banner>()->Popup_pop();
    if (m_isReward) {
        // Play is handed over as a callback, so here it is MoveAddCnt that starts it.
        MissionManager::Instance()->MoveAddCnt(MissionManager::MoveAddType::Continue, kMovesForVideo, BeginPlay);
    } else {
        BeginPlay();
    }
}
