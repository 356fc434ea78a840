/*
 * Reads and changes the player's coins, stars, boosters, bank and animals inside the current
 * game's GameAsset. Changes to balances run through Set, which writes the value and saves the
 * whole game on request; Add and Spend put the limits in front of it. The displays are told
 * afterwards, once the new value is in place. Spending does not refuse a lack of funds, so callers
 * ask IsCoin, IsStar or IsItem first.
 */
#include "frame/save/PlayerAssetManager.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/save/GameData.h"
#include "frame/windows/WindowManager.h"
#include "screens/map/WorldMapUI.h"
#include "screens/stage/GameResultWindow.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

/// Stars for an exchange, by the exchanges done before; the last price holds from then on.
constexpr std::array kExchangePrices{5, 7, 15, 30, 70};

// Fetched anew on each call, so that no reference is kept to a tree that has since been replaced.
GameData& Game() {
    return GameManager::Instance()->m_GameData;
}

GameAsset& Assets() {
    return Game().gameAsset;
}

bool IsBooster(int itemIdx) {
    return itemIdx >= PlayerAssetManager::ITEM_IDX_MIN && itemIdx < PlayerAssetManager::ITEM_IDX_MAX;
}

// With isSave false the change stays in memory until some later save, which lets a caller group
// several changes into one write.
void Set(int& balance, int value, bool isSave) {
    balance = value;
    if (isSave) Game().SaveData();
}

void Add(int& balance, int amount, bool isSave) {
    Set(balance, SaturatingAdd(balance, amount), isSave);
}

// A balance stops at 0: spending 150 out of 100 leaves 0. The amount is 64 bits wide because the
// negative of the lowest int does not fit into an int.
void Spend(int& balance, std::int64_t amount, bool isSave) {
    Set(balance, std::max(SaturatingAdd(balance, -amount), 0), isSave);
}

void RefreshMap() {
    // There may be no map at the moment; the balance has changed all the same.
    if (WorldMapUI* bar = WorldMapUI::instance()) bar->UpdateAssets();
}

}  // namespace

PlayerAssetManager* PlayerAssetManager::Instance() {
    static PlayerAssetManager instance;
    return &instance;
}

int PlayerAssetManager::GetCoin() const {
    return Assets().MyGold;
}

std::string PlayerAssetManager::GetCoinSting() const {
    return WithThousandsSeparators(GetCoin());
}

void PlayerAssetManager::AddCoin(int addCoin, bool isSave) {
    Add(Assets().MyGold, addCoin, isSave);
    // On the map the gain itself is handed over, through GoldSetting; in other states a map that
    // happens to exist just refreshes its figures.
    if (GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) {
        WorldMapUI::instance()->GoldSetting(addCoin);
    } else {
        RefreshMap();
    }
}

void PlayerAssetManager::SubCoin(int subCoin, bool isSave) {
    Spend(Assets().MyGold, subCoin, isSave);
    RefreshMap();
}

bool PlayerAssetManager::IsCoin(int compareCoin) const {
    return GetCoin() >= compareCoin;
}

int PlayerAssetManager::GetStar() const {
    return Assets().MyStar;
}

std::string PlayerAssetManager::GetStarSting() const {
    return WithThousandsSeparators(GetStar());
}

void PlayerAssetManager::AddStar(int addStar, bool isSave) {
    Add(Assets().MyStar, addStar, isSave);
    RefreshMap();
}

void PlayerAssetManager::SubStar(int subStar, bool uiUpdate, bool isSave) {
    Spend(Assets().MyStar, subStar, isSave);
    if (uiUpdate) RefreshMap();
}

bool PlayerAssetManager::IsStar(int compareStar) const {
    return GetStar() >= compareStar;
}

int PlayerAssetManager::GetExchangesStar() const {
    return Assets().ExchangesStar;
}

// Unlike the other star methods this one has no isSave: the count is saved on each call.
void PlayerAssetManager::AddExchangesStar(int addExchangesStar, bool uiUpdate) {
    Add(Assets().ExchangesStar, addExchangesStar, true);
    if (uiUpdate) RefreshMap();
}

int PlayerAssetManager::GetMaxExchangesStar() const {
    const int done = GetExchangesStar();
    // The first exchange costs 5 stars, the third, with 2 done, costs 15, and from the fifth on
    // the price is 70. A count outside the table also gets the last price.
    return done >= 0 && done < std::ssize(kExchangePrices) ? kExchangePrices[done] : kExchangePrices.back();
}

bool PlayerAssetManager::IsExchangesStar() const {
    return IsStar(GetMaxExchangesStar());
}

// A view of the live counts, not a copy: later changes show through it, and it must not outlive
// the game tree.
std::span<const int> PlayerAssetManager::GetItemCountList() const {
    return Assets().MyItemCnt;
}

int PlayerAssetManager::GetItemCount(int itemIdx) const {
    // Returns -1 for an index that is no booster's, whereas the overload below sets the count to 0
    // and reports the failure by its result.
    return IsBooster(itemIdx) ? Assets().MyItemCnt[itemIdx] : -1;
}

bool PlayerAssetManager::GetItemCount(int itemIdx, int& itemCount) const {
    itemCount = IsBooster(itemIdx) ? GetItemCount(itemIdx) : 0;
    return IsBooster(itemIdx);
}

bool PlayerAssetManager::AddItem(int itemIdx, int addItemCount) {
    // For an index that is no booster's the sum starts from -1, but UpdateItem turns the index
    // down before anything is stored.
    return UpdateItem(itemIdx, SaturatingAdd(GetItemCount(itemIdx), addItemCount));
}

bool PlayerAssetManager::SubItem(int itemIdx, int subItemCount) {
    // Widened before the minus sign, so that negating the lowest int cannot overflow.
    return UpdateItem(itemIdx, SaturatingAdd(GetItemCount(itemIdx), -std::int64_t{subItemCount}));
}

// Sets the count outright and saves at once; AddItem and SubItem both end here. The stage display
// is told only if there is one.
bool PlayerAssetManager::UpdateItem(int itemIdx, int updateItemCount) {
    if (!IsBooster(itemIdx)) return false;
    Set(Assets().MyItemCnt[itemIdx], updateItemCount, true);
    if (UI_ThreeMatch* display = UI_ThreeMatch::Instance()) display->CashItemUpdate(itemIdx);
    return true;
}

bool PlayerAssetManager::IsItem(int itemIdx, int compareCount) const {
    return IsBooster(itemIdx) && GetItemCount(itemIdx) >= compareCount;
}

int PlayerAssetManager::GetReservesCoin() const {
    return Assets().MyReservesGold;
}

std::string PlayerAssetManager::GetReservesCoinSting() const {
    return WithThousandsSeparators(GetReservesCoin());
}

bool PlayerAssetManager::IsMaxReservesCoin() const {
    return GetReservesCoin() >= RESERVES_COIN_MAX;
}

void PlayerAssetManager::AddReservesCoin(int addCoin, bool isSave) {
    // What goes beyond the cap is lost: 10 coins added at 4 below RESERVES_COIN_MAX raise the bank
    // by 4.
    Set(Assets().MyReservesGold, std::min(SaturatingAdd(GetReservesCoin(), addCoin), RESERVES_COIN_MAX), isSave);
    RefreshMap();
}

void PlayerAssetManager::SubReservesCoin(int subCoin, bool isSave) {
    Spend(Assets().MyReservesGold, subCoin, isSave);
    RefreshMap();
}

// Replaces the bank's balance instead of adding to it, with the same cap. The result window shows
// the bank too, so it is updated as well if it can be found.
void PlayerAssetManager::UpdateReservesCoin(int updateCoin, bool isSave) {
    Set(Assets().MyReservesGold, std::min(updateCoin, RESERVES_COIN_MAX), isSave);
    RefreshMap();
    const WindowManager* windows = WindowManager::Instance();
    auto* result = windows ? windows->GetWindow<GameResultWindow>(WindowIds::game_result_window) : nullptr;
    if (result) result->UpdateReservesCoin();
}

int PlayerAssetManager::GetAnimal(int animalSkinType) const {
    // at() throws std::out_of_range for a number that is no animal's, here and in the three
    // methods below.
    return Assets().Animal.at(animalSkinType);
}

void PlayerAssetManager::SetAnimal(int animalSkinType, int value) {
    // Neither saved nor shown from here; the caller has to save the game for the new state to
    // last.
    Assets().Animal.at(animalSkinType) = value;
}

int PlayerAssetManager::GetAnimalSkin(int animalSkinType) const {
    return Assets().AnimalSkin.at(animalSkinType);
}

void PlayerAssetManager::SetAnimalSkin(int animalSkinType) {
    // Counts one more skin owned, in memory only, so a save has to follow here too.
    Add(Assets().AnimalSkin.at(animalSkinType), 1, false);
}
