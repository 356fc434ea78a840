/*
 * Fills the shop from the player's assets and the offer table, and pays out coins for a rewarded
 * video. A tap on the free coins leads through a confirmation and ShowAd to the reward callback,
 * which starts the cool time and reaches GoldSetting; that adds the coins, refreshes the other
 * displays and starts the count-up. In a stage, OnDisable brings back the top banner and the
 * board's touch state that OnEnable changed.
 */
#include "screens/map/ShopWindow.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/time/TimeManager.h"
#include "frame/windows/OneButtonWindow.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/AdPrompts.h"
#include "screens/map/ShopItem.h"
#include "screens/map/WorldMapUI.h"
#include "screens/stage/GameContinueWindow.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"

namespace {

// Sale types.
constexpr int kCoinPack = 0;
constexpr int kBundle = 1;
constexpr int kSpecial = 2;

constexpr int kFreeCoinsTitle = 288;
constexpr int kFreeCoinsText = 289;

constexpr float kCountingFontGrowth = 20;

bool IsInStage() {
    return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

}  // namespace

void ShopWindow::OnCreate() {
    // Taken once, before a count-up can enlarge the label, so that it stays the resting size.
    m_defultFontSize = m_nowGold->FontSize();
}

void ShopWindow::OnInit() {
    FirebaseManager::Instance()->LogEvent_AdLocation(0, "Shop_Validate");
    GridSetting();
    m_nowGold->SetText(PlayerAssetManager::Instance()->GetCoinSting());
    m_nowGold->SetFontSize(m_defultFontSize);  // the last closing may have cut a count-up short
    ShowItemCounts();
}

void ShopWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    AdManager::Instance()->Banner_Top_Hide();
    if (IsInStage()) MatchManager::Instance()->m_TouchState = TouchState::NotTouch;
    StartRoutine(Co_Update());
}

void ShopWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    if (!IsInStage()) return;
    AdManager::Instance()->Banner_Top_Show();
    MatchManager::Instance()->m_TouchState = TouchState::Switching;
}

std::vector<ShopList> ShopWindow::GetShopList(int saletype) {
    // Works on a copy, so the table keeps its other offers.
    std::vector<ShopList> offers = TableDataManager::Instance()->m_ShopList;
    std::erase_if(offers, [saletype](const ShopList& offer) { return offer.saletype != saletype; });
    return offers;
}

void ShopWindow::GridSetting() {
    std::vector<ShopList> offers = GetShopList(kSpecial);
    // At most one special offer is shown, ahead of the bundles and the coin packs.
    if (offers.size() > 1) offers.resize(1);
    for (const int saletype : {kBundle, kCoinPack})
        std::ranges::copy(GetShopList(saletype), std::back_inserter(offers));

    auto offer = offers.begin();
    for (Node* row : m_content) {
        auto& item = *row->Get<ShopItem>();
        // A row marked isNoShopItem takes only a special offer. If the next offer is a bundle,
        // that row is hidden and the bundle goes to the row after it, as the iterator moves on
        // only when a row is filled.
        const bool isFilled = offer != offers.end() && (!item.isNoShopItem || offer->saletype == kSpecial);
        row->SetActive(isFilled);
        if (isFilled) item.Init(*offer++);
    }
}

void ShopWindow::freecoinclick() {
    WindowManager& windows = *WindowManager::Instance();
    if (RequireVideo() && !TimeManager::Instance()->IsAdCoinCoolTime()) {
        auto* offer = windows.Open<TwoButtonWindow>(WindowIds::two_button_window);
        if (!offer) return;
        offer->SetUIByCoin(kFreeCoinsTitle, kFreeCoinsText, PlayerAssetManager::SHOP_AD_COIN,
                           [this] { StartRoutine(ShowAd()); });
    }
}

Routine ShopWindow::ShowAd() {
    co_await NextFrame();
    co_await NextFrame();
    AdManager::Instance()->ShowRewardedVideo("Shop", [this] {
        TimeManager::Instance()->SetAdCoinCoolTime();
        VideoRewardResultSetting();
        AdsRewardResult();
    });
}

// Has no end of its own and counts on stopping with the window, since OnEnable starts another each
// time.
Routine ShopWindow::Co_Update() {
    const TimeManager& time = *TimeManager::Instance();
    while (true) {
        if (m_freeCoinTime->GetNode().SetActive(time.IsAdCoinCoolTime()).IsActive()) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.GetAdCoinCoolTime()).count();
            // 125 seconds read 02:05.
            m_freeCoinTime->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
        }
        co_await NextFrame();
    }
}

void ShopWindow::VideoRewardResultSetting() const {
    m_freeCoinTime->GetNode().SetActive(true);
}

void ShopWindow::AdsRewardResult() {
    GoldSetting(PlayerAssetManager::SHOP_AD_COIN);
}

void ShopWindow::GoldSetting(int rewardmoney) {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    // Comes before AddMyGold, because the count-up works out its starting figure by taking the
    // gain off the new balance.
    assets.AddCoin(rewardmoney, true);
    if (GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) {
        WorldMapUI::instance()->m_myCoin->SetText(assets.GetCoinSting());
    }
    AddMyGold(rewardmoney);
    if (auto* offer = WindowManager::Instance()->GetWindow<GameContinueWindow>(WindowIds::game_continue_window)) {
        offer->nowGoldSetting();
    }
}

void ShopWindow::AddMyGold(int gain) {
    StartRoutine(m_coinCount.CO_CoinAni(m_nowGold, gain, m_defultFontSize + kCountingFontGrowth, m_defultFontSize));
}

std::vector<Node*> ShopWindow::ShowItemCounts() {
    const std::array labels{m_itemCountLabel1, m_itemCountLabel2, m_itemCountLabel3};
    std::vector<Node*> changed;
    for (int i = 0; i < std::ssize(labels); ++i) {
        const int count = PlayerAssetManager::Instance()->GetItemCount(i);
        // Stores the new count and compares it with the one last shown, so a change is reported
        // once. OnInit ignores the result, while UpdateItemCount pulses the labels in it.
        if (std::exchange(m_itemCount[i], count) != count) changed.push_back(&labels[i]->GetNode());
        labels[i]->SetText(std::to_string(count));
    }
    return changed;
}

void ShopWindow::UpdateItemCount() {
    const Tween pulses = tween::Sequence(GetNode());
    for (Node* label : ShowItemCounts()) {
        pulses.Insert(0, tween::Scale(*label, 1.5f, 0.2f).SetEase(Ease::Linear));
        // Starts at 0.22 seconds, just after the growth ends at 0.2, and is back to normal size at
        // 0.42.
        pulses.Insert(0.22f, tween::Scale(*label, 1.f, 0.2f).SetEase(Ease::Linear));
    }
}
