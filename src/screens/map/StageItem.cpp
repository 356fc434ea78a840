#include "screens/map/StageItem.h"

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/ButtonAniManager.h"
#include "screens/map/StageItemManager.h"

void StageItem::Init(StageData* data) {
    if (!data) {
        GetNode().SetActive(false);
        return;
    }
    const int completeStage = StageItemManager::Instance()->CompleteStage;
    data->isOpen = completeStage >= data->stageNum;
    data->startCount = data->isOpen && data->stageSaveData ? data->stageSaveData->m_bestStartCnt : 0;
    stageData = *data;

    const bool isMarked = m_Select && stageData.stageNum == completeStage + 1;
    m_Cover->SetActive(!stageData.isOpen && !isMarked);
    m_StarObj->SetActive(stageData.isOpen);
    m_Back->SetActive(stageData.isOpen);
    if (m_Select) m_Select->SetActive(isMarked);
    auto* motion = GetNode().Get<ButtonAniManager>();
    if (motion && motion->special_ani() != isMarked) motion->special_ani(isMarked);
    m_StageNum->SetText(std::to_string(stageData.stageNum));
    if (!m_isDisplayingStars) ShowStars();

    GetNode().SetName("Stage" + m_StageNum->GetText());
    GetNode().SetActive(true);
}

void StageItem::ShowStars() const {
    for (int i = 0; i < std::ssize(m_Stars); ++i) {
        Node& slot = m_Stars[i]->SetActive(true).SetLocalScale(1);
        (slot.ChildCount() > 0 ? slot.Child(0) : slot).SetActive(i < stageData.startCount);
    }
}

void StageItem::StarDisplay() {
    m_starDisplay.Stop();
    m_starDisplay = StartRoutine(IStarDisplay());
}

Routine StageItem::IStarDisplay() {
    constexpr float kSecondsPerStar = 0.3f;
    constexpr float kLandingScale = 2.2f;

    m_isDisplayingStars = true;
    GameManager::Instance()->IsTouch(false);
    for (Node* star : m_Stars) star->SetActive(false);
    for (int i = 0; i < std::ssize(m_Stars); ++i) {
        co_await NextFrame();
        Node& star = m_Stars[i]->SetActive(i < stageData.startCount).SetLocalScale(kLandingScale);
        tween::Scale(star, 1.f, kSecondsPerStar).SetEase(Ease::OutBack);
        SoundManager::Instance()->PlayEffect("star_c");
        co_await Seconds(kSecondsPerStar);
    }
    EndStarDisplay();
}

void StageItem::OnDisable() {
    EndStarDisplay();
    // Put away by the list, the button will show another stage, which must not begin with the press of leaving the
    // special idle. Hidden only with the map, it keeps the idle, and a stage cleared meanwhile gets the press.
    auto* motion = GetNode().Get<ButtonAniManager>();
    if (motion && !GetNode().IsActive()) motion->m_special_ani = false;
}

// Also reached when the map is left, or the button scrolls out of sight, before the last star.
void StageItem::EndStarDisplay() {
    if (!std::exchange(m_isDisplayingStars, false)) return;
    GameManager::Instance()->IsTouch(true);
    ShowStars();
}

void StageItem::OnStageStartButtonClick() const {
    GameManager& game = *GameManager::Instance();
    if (!game.IsTouch() || stageData.stageNum > StageItemManager::Instance()->CompleteStage + 1) return;
    SoundManager::Instance()->PlayEffect("play_click");
    game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(stageData.stageNum);
}
