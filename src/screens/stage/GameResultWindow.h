#pragma once

#include <array>

#include "frame/windows/BaseWindow.h"
#include "screens/rewards/BoosterOffer.h"

class TweenScale;

/// The end of a cleared stage. As it opens it saves the records and grants all that the new stars are worth; then it
/// presents the stars one by one. Every button but the replay waits for the last of them.
class GameResultWindow final : public BackBaseWindow {
public:
    using OnAniEndEvent = Action;
    static constexpr int kStars = 3;

    Image* m_back = nullptr;
    Text* m_titleTxt = nullptr;
    Text* m_myScore = nullptr;
    Text* m_rewardGold = nullptr;
    std::array<Node*, kStars> m_resultStar{};  ///< Each plays its animation when it is shown.
    std::array<ParticleSystem*, kStars> m_effectStar{};
    std::array<Node*, kStars> m_moveCoin{};  ///< Fly into the bank. Any may be missing.
    Node* m_ReservesCoinBtn = nullptr;
    Text* m_reservesCoinLabel = nullptr;
    TweenScale* m_reservesCoinTween = nullptr;  ///< Plays while the bank is full.
    Text* m_starLabel = nullptr;
    TweenScale* m_statGiftTween = nullptr;  ///< Plays while stars can be exchanged; may be missing.
    Node* m_adGoldBtn = nullptr;
    Node* m_adItemBtn = nullptr;
    Text* m_adItemCoolLabel = nullptr;
    Node* m_ad = nullptr;  ///< The panel for a native ad,
    bool m_adChk = false;  ///< and whether it is shown after a chest.

    void UpdateAssets();
    void UpdateReservesCoin();

    // The steps of a star's animation, in their order.
    void RewardGoldSetting(bool bSound);
    void starEffect();
    void ResultStarNext();

    void nextlevelclick();
    void restartclick();
    void PlayExit();
    void OnClickExchangesStar();
    void OnClickAdGold();
    void OnClickAdItem();

    void OnCreate() override;
    void OnEnable() override;
    void OnInit() override;
    void BackButtonClick() override { PlayExit(); }
    void OnDisable() override;

private:
    void RecordResult();
    void Award();

    void ResetPresentation();
    Routine Co_FirstStar();
    Routine Co_CountGold(bool bSound);
    void Shake();
    void FlyCoin(int star);
    void OnCoinLanded();
    void ShowBank(int amount);

    /// False when the press cannot be acted on now. During the presentation it is kept for the end of that.
    bool Accepts(void (GameResultWindow::*press)());
    static void GoToNextStage();
    static void EnableButton(Node& button, bool enabled);
    void ShowAds(bool shown);
    void OpenGift();
    void CountExtraCoins(int coins, bool bSound);
    Routine Co_CoolLabel();

    int m_nowScore = 0;
    int m_starCnt = 1;
    int m_beforeStarCnt = 0;                     ///< The stage's best before this play.
    std::array<int, kStars> m_rewardStarList{};  ///< The coins that each star is worth.
    int m_totalRewardGold = 0;                   ///< Granted in this opening.

    int m_nowCnt = 0;              ///< Stars shown.
    int nowgold = 0;               ///< Coins shown.
    int addgold = 0;               ///< Coins of the star being presented.
    int m_beforeReservesCoin = 0;  ///< What the bank shows while coins fly in.
    std::array<Vec3, kStars> m_moveCoinPos{};
    bool m_aniEnd = false;
    OnAniEndEvent onAniEndEvent;

    bool m_nextLevelClick = false;
    BoosterOffer m_offer;
};

/// Hands the events of a result star's animation on to the window.
class ResultStarAni final : public Component {
public:
    GameResultWindow* m_gameresultpop = nullptr;

    void GoldPlusAni() const { m_gameresultpop->RewardGoldSetting(false); }
    void starEffect() const { m_gameresultpop->starEffect(); }
    void NextSartAni() const { m_gameresultpop->ResultStarNext(); }
};
