/*
 * Copies the player's assets into the bar's labels and forwards its buttons to the windows.
 * `UpdateAssets` writes the current totals at once, while `GoldSetting` animates a gain in the
 * coin label. The pulses and the shop icon follow conditions passed in or read from the assets,
 * and the animals are placed one frame after the bar is enabled.
 */
#include "screens/map/WorldMapUI.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/ObjectPool.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "frame/windows/WindowManager.h"
#include "screens/map/AnimalManager.h"
#include "screens/map/StageItemManager.h"

namespace {

constexpr float kCountingFontSize = 40;

// Accepts null, so callers need not check for a pulse that the layout leaves out.
void RestartPulse(TweenScale* pulse, bool plays) {
    if (pulse) pulse->Restart(plays);
}

}  // namespace

void WorldMapUI::OnCreate() {
    if (m_animalListTween) {
        m_animalListTween->ResetToBeginning();
        m_animalListTween->SetEnabled(true);
    }
    m_animalListNotic->SetActive(false);
}

void WorldMapUI::OnDisable() {
    // A count-up may have been cut short.
    m_myCoin->SetFontSize(kCoinFontSize);
}

Routine WorldMapUI::Co_AnimalManager() {
    // The managers are looked up only after this frame, and the animals are skipped if the pool or
    // the stage list is still absent.
    co_await NextFrame();
    const StageItemManager* stages = StageItemManager::Instance();
    if (UIObjectPool::Instance() && stages) m_animalManager->SetAnimal(stages->CompleteStage);
}

void WorldMapUI::UpdateAssets() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    m_myCoin->SetText(assets.GetCoinSting());
    m_myStar->SetText(fmt::format("{}/{}", assets.GetStarSting(), assets.GetMaxExchangesStar()));

    std::string reserve = assets.GetReservesCoinSting();
    // The limit is appended only while there is room left; a full bank shows its amount alone.
    if (!assets.IsMaxReservesCoin()) reserve += "/" + WithThousandsSeparators(PlayerAssetManager::RESERVES_COIN_MAX);
    m_reservesCoin->SetText(reserve);

    RestartPulse(m_reserveGoinTween, assets.IsMaxReservesCoin());
    RestartPulse(m_statGiftTween, assets.IsExchangesStar());
}

void WorldMapUI::ShopEvent(bool bCheck) {
    // `UpdateUI` calls this on every refresh, and without the early return the pulse would start
    // over each time.
    if (m_shopEventIcon->IsActive() == bCheck) return;
    m_shopEventIcon->SetActive(bCheck);
    RestartPulse(m_shopIconTween, bCheck);
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    // In any other state the gain is not animated, and the label waits for the next
    // `UpdateAssets`.
    if (GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) AddMyCoin(rewardmoney);
}

void WorldMapUI::AddMyCoin(int gain) {
    StartRoutine(m_coinCount.CO_CoinAni(m_myCoin, gain, kCountingFontSize, kCoinFontSize));
}

void WorldMapUI::SetNotiAnimalSkin() {
    m_animalListNotic->SetActive(true);
}

void WorldMapUI::OnClickCoinPlus() {
    SoundManager::Instance()->PlayEffect("button_click");
    WindowManager::Instance()->Open(WindowIds::shop_window);
}

void WorldMapUI::OnClickAnimalList() {
    m_animalListNotic->SetActive(false);
    WindowManager::Instance()->Open(WindowIds::animal_list_window);
}

void WorldMapUI::OnClickExchangesStar() {
    if (PlayerAssetManager::Instance()->IsExchangesStar()) m_offer.OpenStarExchange();
}
