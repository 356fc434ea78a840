// The result window's presentation: the stars, the count of coins and the flights into the bank.

#include <cmath>
#include <numbers>

#include "engine/effects/ParticleSystem.h"
#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "screens/stage/GameResultWindow.h"

void GameResultWindow::ResetPresentation() {
    m_aniEnd = false;
    onAniEndEvent = nullptr;
    m_nowCnt = nowgold = addgold = m_beforeReservesCoin = 0;
    m_rewardGold->SetText("+0");
    m_rewardGold->GetNode().SetLocalScale(1);
    for (int star = 0; star < kStars; ++star) {
        m_resultStar[star]->SetActive(false);
        m_effectStar[star]->GetNode().SetActive(false);
        if (Node* coin = m_moveCoin[star]) {
            // A flight left over from an earlier opening would go on moving the coin after it is
            // put back.
            coin->KillTweens();
            coin->SetActive(false).SetLocalPosition(m_moveCoinPos[star]);
        }
    }
}

Routine GameResultWindow::Co_FirstStar() {
    co_await Seconds(0.8f);
    ResultStarNext();
}

// m_nowCnt is the index of the next star before the increment and the number of stars shown after
// it. Once all earned stars are out, the call from the last star's animation ends here.
void GameResultWindow::ResultStarNext() {
    if (m_nowCnt >= m_starCnt) return;
    // Set before the star appears, because its animation triggers RewardGoldSetting, which reads
    // this value.
    addgold = m_rewardStarList[m_nowCnt];
    m_resultStar[m_nowCnt++]->SetActive(true);
}

void GameResultWindow::RewardGoldSetting(bool bSound) {
    StartRoutine(Co_CountGold(bSound));
}

Routine GameResultWindow::Co_CountGold(bool bSound) {
    // Added ahead of the pauses, before ResultStarNext replaces addgold for the next star. Stars
    // worth 10, 20 and 30 thus make the label read +10, +30 and +60.
    nowgold += addgold;
    co_await Seconds(0.2f);
    // A star that was already paid for adds 0 and leaves the label at its normal size.
    if (addgold > 0) m_rewardGold->GetNode().SetLocalScale(1.4f);
    m_rewardGold->SetText("+" + std::to_string(nowgold));
    if (bSound) SoundManager::Instance()->PlayEffect("coin");
    co_await Seconds(0.5f);
    m_rewardGold->GetNode().SetLocalScale(1);
}

void GameResultWindow::starEffect() {
    // Without a star shown, the index below would be -1.
    if (m_nowCnt == 0) return;
    const int star = m_nowCnt - 1;
    m_effectStar[star]->GetNode().SetActive(true);
    m_effectStar[star]->Play();
    SoundManager::Instance()->PlayEffect("star" + std::to_string(m_nowCnt));
    Shake();

    if (m_nowCnt == m_starCnt) {
        GameManager::Instance()->GPGS_AchivenmentCompare(GameManager::Achivenment::Score, m_nowScore);
        // Must be set before the kept press runs, since that press asks Accepts again and would
        // only be stored once more.
        m_aniEnd = true;
        RunOnce(onAniEndEvent);
    }
    // Only new stars feed the bank: with 1 star before, the second and third send a coin and the
    // first does not.
    if (m_nowCnt > m_beforeStarCnt && m_moveCoin[star]) FlyCoin(star);
}

// The reach falls from 10 to 0 in 0.3 seconds, in a new random direction at each step, so the
// window ends exactly at anchored position 0. The angle comes from the generator for looks, apart
// from the one the rules use.
void GameResultWindow::Shake() {
    constexpr float kStrength = 10;
    tween::Value(GetNode(), kStrength, 0, 0.3f, [this](float reach) {
        const float angle = LooksRandom().Range(0.f, 2 * std::numbers::pi_v<float>);
        GetNode().SetAnchoredPosition(reach * Vec2(std::cos(angle), std::sin(angle)));
    }).SetEase(Ease::Linear);
}

void GameResultWindow::FlyCoin(int star) {
    Node& coin = m_moveCoin[star]->SetLocalScale(0).SetActive(true);
    const Vec3 way = m_ReservesCoinBtn->Position() - coin.Position();
    const Vec3 direction = glm::normalize(way);
    // The two moves add up to the way; their different eases bend it.
    const Vec3 aside = 0.6f * Vec3(-direction.y, direction.x, 0);
    tween::Sequence(coin)
        .Insert(0, tween::Scale(coin, 1, 0.2f))
        .Insert(0.8f, tween::Scale(coin, 0.5f, 0.2f))
        .Insert(0, tween::MoveBy(coin, way + aside, 1).SetEase(Ease::InBack))
        .Insert(0, tween::MoveBy(coin, -aside, 1))
        .OnComplete([this, &coin] {
            coin.SetActive(false);
            // A coin may land after the window has stopped running, and then leaves the bank
            // display and the sound alone.
            if (IsRunning()) OnCoinLanded();
        });
}

void GameResultWindow::OnCoinLanded() {
    constexpr int kFull = PlayerAssetManager::RESERVES_COIN_MAX;
    // Counts for the display only, as Award has already credited the bank. The cap matters near
    // the limit: from 950 with portions of 100 and a limit of 1000, it shows 1000.
    m_beforeReservesCoin = std::min(SaturatingAdd(m_beforeReservesCoin, PlayerAssetManager::RESERVES_COIN), kFull);
    ShowBank(m_beforeReservesCoin);
    const bool isFull = m_beforeReservesCoin == kFull;
    // Restarted only on a change, so another coin landing in a full bank does not interrupt the
    // animation.
    if (m_reservesCoinTween->IsEnabled() != isFull) m_reservesCoinTween->Restart(isFull);

    SoundManager::Instance()->PlayEffect("coin");
    Node& bank = *m_ReservesCoinBtn;
    tween::Sequence(bank).Append(tween::Scale(bank, 1.2f, 0.1f)).Append(tween::Scale(bank, 1, 0.1f));
}
