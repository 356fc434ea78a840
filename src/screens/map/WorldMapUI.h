#pragma once

#include "screens/map/CoinCountUp.h"
#include "screens/rewards/BoosterOffer.h"

class AnimalManager;
class TweenScale;

/// The world map's asset bar: the counters of coins, stars and the reserve bank, the exchange of stars for boosters,
/// and the ways to the shop and the animal collection. Any of the pulses may be missing.
class WorldMapUI final : public Component, private Published<WorldMapUI> {
public:
    static constexpr float kCoinFontSize = 30;

    static WorldMapUI* instance() { return Instance(); }

    Text* m_myCoin = nullptr;
    Text* m_myStar = nullptr;
    Text* m_reservesCoin = nullptr;
    TweenScale* m_reserveGoinTween = nullptr;  ///< Plays while the bank is full.
    TweenScale* m_statGiftTween = nullptr;     ///< Plays while stars can be exchanged.
    TweenScale* m_shopIconTween = nullptr;
    TweenScale* m_animalListTween = nullptr;
    Node* m_animalListNotic = nullptr;
    Node* m_shopEventIcon = nullptr;
    AnimalManager* m_animalManager = nullptr;

    void UpdateAssets();
    /// Shows or hides the sale icon.
    void ShopEvent(bool bCheck);
    /// Counts up coins that have just been added, if the map is showing.
    void GoldSetting(int rewardmoney);
    /// Marks the collection button until it is next pressed.
    void SetNotiAnimalSkin();
    /// All stages share one scenery.
    void SetBackground(int /*stageIndex*/) {}

    void OnClickCoinPlus();
    void OnClickExchangesStar();
    void OnClickAnimalList();

    void OnCreate() override;
    void OnEnable() override { StartRoutine(Co_AnimalManager()); }
    void OnDisable() override;

private:
    friend class engine::Published<WorldMapUI>;

    Routine Co_AnimalManager();
    void AddMyCoin(int gain);

    CoinCountUp m_coinCount;
    BoosterOffer m_offer;
};
