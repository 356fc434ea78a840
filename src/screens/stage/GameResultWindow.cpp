// Opening and closing the result window, and the award.

#include "screens/stage/GameResultWindow.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/time/TimeManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "match/MatchManager.h"
#include "screens/map/StageItemManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"

namespace {

// OnInit gives the panel this height and keeps its width.
constexpr float kPanelHeight = 550;

// Indexed by star from 0, so entry 0 belongs to the first star.
constexpr std::array kStarCoins{PlayerAssetManager::RESULT_StAR_COIN1, PlayerAssetManager::RESULT_StAR_COIN2,
                                PlayerAssetManager::RESULT_StAR_COIN3};

}  // namespace

// Keeps the places from which the coins start, before any flight has moved them; ResetPresentation
// puts them back there for each opening.
void GameResultWindow::OnCreate() {
    for (int star = 0; star < kStars; ++star) {
        if (m_moveCoin[star]) m_moveCoinPos[star] = m_moveCoin[star]->LocalPosition();
    }
}

void GameResultWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    AdManager::Instance()->Banner_Top_Hide();
    // The presentation reads the star count and rewards that RecordResult and Award work out, and
    // grants nothing itself.
    StartRoutine(Co_FirstStar());
    StartRoutine(Co_CoolLabel());
}

// The order matters: ResetPresentation clears the counters, RecordResult finds the old and new
// star counts, and Award turns their difference into coins. The labels and buttons that depend on
// the award follow.
void GameResultWindow::OnInit() {
    const StageItemManager& stages = *StageItemManager::Instance();
    const int stage = stages.NowPlayStage;
    m_nextLevelClick = false;
    m_adItemCoolLabel->GetNode().SetActive(false);
    m_titleTxt->SetText("Level " + std::to_string(stage));  // the same in every language
    // Must precede Award, which sets m_beforeReservesCoin; a later reset would make the bank count
    // up from 0.
    ResetPresentation();

    RecordResult();
    m_myScore->SetText(WithThousandsSeparators(m_nowScore));
    // Before the award, which the flying coins then add bit by bit.
    UpdateReservesCoin();
    Award();
    // Replays of earlier stages do not report progress; only the stage that equals CompleteStage
    // does.
    if (stages.CompleteStage == stage) {
        GameManager::Instance()->GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BsetStage, stage);
        GameManager::Instance()->GPGS_AchivenmentCompare(GameManager::Achivenment::StageClear, stage);
    }

    // A replay that brings no new coins leaves both video buttons disabled. The gift button also
    // needs its cool time to be over.
    const bool hasEarned = m_totalRewardGold > 0;
    EnableButton(*m_adGoldBtn, hasEarned);
    EnableButton(*m_adItemBtn, hasEarned && !TimeManager::Instance()->IsAdGiftCoolTime());
    m_back->GetNode().SetSize(m_back->GetNode().Size().x, kPanelHeight);
    m_ad->SetActive(false);
    AdManager::Instance()->Banner_Bottom_Show();
    UpdateAssets();
}

void GameResultWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    AdManager::Instance()->LoadNativeAd();
    if (nowgold > 0) {
        FirebaseManager::Instance()->LogEvent_AdLocation(MatchManager::Instance()->m_StageIndex,
                                                         "AdditionalCoin_Validate");
    }
    AdManager::Instance()->Banner_Bottom_Hide();
}

void GameResultWindow::RecordResult() {
    const MatchManager& match = *MatchManager::Instance();
    GameData& saved = GameManager::Instance()->m_GameData;
    StageSaveData& record = saved.SSD_GetData(match.m_StageIndex);
    // Read before SetBestStarCount below can replace it, since Award needs the earlier best. The
    // clamp keeps a saved value within 0 to 3.
    m_beforeStarCnt = std::clamp(record.m_bestStartCnt, 0, kStars);
    m_nowScore = match.GameScore;
    // Each comparison adds 0 or 1, so a cleared stage has at least one star. With thresholds of
    // 3000 and 8000, a score of 5000 gives 1 + 1 + 0 = 2.
    m_starCnt = 1 + (m_nowScore >= match.m_CSD.scoreStar2) + (m_nowScore >= match.m_CSD.scoreStar3);

    // The records reach the disk with the award, in one write, so that no star is ever on record but unpaid.
    record.SetBestScore(m_nowScore, false);
    record.SetBestStarCount(m_starCnt, false);
    if (m_nowScore > saved.gameAchivenment.BestScore) {
        saved.gameAchivenment.BestScore = m_nowScore;
        GameManager::Instance()->GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, m_nowScore);
    }
}

// Pays only for stars beyond the earlier best. With 1 star before and 3 now, the list is 0 for the
// first star and the full coins for the other two, and the total is the sum of those two. Stars
// not reached keep their worth in the list but are neither added to the total nor presented.
void GameResultWindow::Award() {
    GameManager& game = *GameManager::Instance();
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    m_totalRewardGold = 0;
    for (int star = 0; star < kStars; ++star) {
        m_rewardStarList[star] = star < m_beforeStarCnt ? 0 : kStarCoins[star];
        if (star < m_starCnt) m_totalRewardGold += m_rewardStarList[star];
    }
    assets.AddCoin(m_totalRewardGold, false);

    if (const int newStars = m_starCnt - m_beforeStarCnt; newStars > 0) {
        assets.AddStar(newStars, false);
        // Taken before the bank is credited, so the display can start from the old amount and rise
        // by one portion for each coin that lands. Two new stars credit two portions here and send
        // up to two coins.
        m_beforeReservesCoin = assets.GetReservesCoin();
        assets.AddReservesCoin(PlayerAssetManager::RESERVES_COIN * newStars, false);
        game.GPGS_AchivenmentCompare(GameManager::Achivenment::StartCollector, assets.GetStar());
        game.GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::StartCollector, assets.GetStar());
    }
    // Outside the block for new stars, because a better score must be saved even when no star was
    // gained.
    game.m_GameData.SaveData();
}

void GameResultWindow::UpdateAssets() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    m_starLabel->SetText(fmt::format("{}/{}", assets.GetStarSting(), assets.GetMaxExchangesStar()));
    if (m_statGiftTween) m_statGiftTween->Restart(assets.IsExchangesStar());
}

void GameResultWindow::UpdateReservesCoin() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    ShowBank(assets.GetReservesCoin());
    m_reservesCoinTween->Restart(assets.IsMaxReservesCoin());
}

// Shows the amount given, which may lag behind the real balance while coins fly. Below the limit a
// second line names it, as in 250 over /1,000; a full bank shows the amount alone.
void GameResultWindow::ShowBank(int amount) {
    constexpr int kFull = PlayerAssetManager::RESERVES_COIN_MAX;
    std::string text = WithThousandsSeparators(amount);
    if (amount < kFull) text += "\n/" + WithThousandsSeparators(kFull);
    m_reservesCoinLabel->SetText(text);
}
