#pragma once

#include <array>

#include "frame/windows/BaseWindow.h"
#include "match/MatchStates.h"

/// The offer to play on after the moves have run out or a time bomb has gone off. It is free in the early stages; later
/// the first continue takes a video and every further one coins.
class GameContinueWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_infoTxt = nullptr;
    Text* m_keepPlay = nullptr;
    Text* m_Endgame = nullptr;
    std::array<Node*, 6> m_continueList{};  ///< The picture of each offer.
    Node* m_continuGold = nullptr;          ///< The price badge.
    Text* m_continueGoldLabel = nullptr;
    Node* m_freeContinue = nullptr;  ///< The video badge.
    Text* m_nowgold = nullptr;       ///< Its parent is the display of the balance.

    /// `failCnt` is 1 for the first continue of an attempt.
    void SetUI(GameContinueType continueType, int failCnt);
    void nowGoldSetting();

    void Click_Continue();
    void Click_EndGame();

    void OnInit() override {}
    void BackButtonClick() override { Click_EndGame(); }

private:
    void ShowBadges();
    void PayAndPlayOn();
    void PlayOn();

    GameContinueType m_continueType = GameContinueType::MovePlus;
    int m_failCnt = 0;
    int m_continueGold = 0;
};
