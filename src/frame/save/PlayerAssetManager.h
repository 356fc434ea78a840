#pragma once

#include <span>
#include <string>

/// The one way in which coins, stars, boosters, the reserve bank and the animals of the saved game change. It applies
/// their caps and floors, saves, and refreshes the screens that show them. It has no state of its own.
class PlayerAssetManager {
public:
    static constexpr int ITEM_IDX_MIN = 0;
    static constexpr int ITEM_IDX_MAX = 3;     ///< One past the last booster.
    static constexpr int RESERVES_COIN = 100;  ///< Bank coins for each newly earned star.
    static constexpr int RESERVES_COIN_MAX = 3000;

    // Rewards, in coins.
    static constexpr int SHOP_AD_COIN = 200;
    static constexpr int HOT_TIME_COIN = 500;
    static constexpr int RESULT_StAR_COIN1 = 5;
    static constexpr int RESULT_StAR_COIN2 = 10;
    static constexpr int RESULT_StAR_COIN3 = 15;
    static constexpr int RESULT_AD_COIN = 150;
    static constexpr int REWARD_BOX_COIN = 5;  ///< The box gives from 1 to this many.

    static PlayerAssetManager* Instance();

    int GetCoin() const;
    std::string GetCoinSting() const;
    void AddCoin(int addCoin, bool isSave = true);
    void SubCoin(int subCoin, bool isSave = true);
    bool IsCoin(int compareCoin) const;

    int GetStar() const;
    std::string GetStarSting() const;
    void AddStar(int addStar, bool isSave = true);
    void SubStar(int subStar, bool uiUpdate, bool isSave);
    bool IsStar(int compareStar) const;

    /// The number of star exchanges done.
    int GetExchangesStar() const;
    void AddExchangesStar(int addExchangesStar, bool uiUpdate);
    /// The price of the next exchange, in stars.
    int GetMaxExchangesStar() const;
    bool IsExchangesStar() const;

    // For an index that is no booster's, these give false (or -1) and change nothing. A change is always saved.
    std::span<const int> GetItemCountList() const;
    int GetItemCount(int itemIdx) const;
    bool GetItemCount(int itemIdx, int& itemCount) const;
    bool AddItem(int itemIdx, int addItemCount);
    bool SubItem(int itemIdx, int subItemCount);
    bool UpdateItem(int itemIdx, int updateItemCount);
    bool IsItem(int itemIdx, int compareCount) const;

    int GetReservesCoin() const;
    std::string GetReservesCoinSting() const;
    bool IsMaxReservesCoin() const;
    void AddReservesCoin(int addCoin, bool isSave = true);
    void SubReservesCoin(int subCoin, bool isSave = true);
    void UpdateReservesCoin(int updateCoin, bool isSave = true);

    // Animal kinds run from 0 to 6. These never save.
    int GetAnimal(int animalSkinType) const;
    void SetAnimal(int animalSkinType, int value);
    int GetAnimalSkin(int animalSkinType) const;
    /// Adds one alternative skin.
    void SetAnimalSkin(int animalSkinType);
};
