/*
 * Bursts matched cells, adds up the score and counts the combo. ComboPlus raises the count during
 * play; ComboText shows the total, reports it from 4 upwards and puts it back to 1, so it belongs
 * after the last ComboPlus of a chain. While MatchPause is set, points are neither added nor
 * shown.
 */
#include <algorithm>
#include <string>

#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

/// Seconds that a matched line piece holds back, so that the match is seen before the shot.
constexpr float kLineDelay = 0.1f;

bool IsLinePiece(const Item* piece) {
    return piece && piece->m_ItemType >= ItemType::Line_X && piece->m_ItemType <= ItemType::Line_C;
}

}  // namespace

void MatchManager::MatchBrust(const std::vector<Board*>& boards) {
    for (Board* cell : boards) {
        if (!cell->IsMatchBrust) continue;
        // Cleared before the burst, so a cell listed twice bursts once.
        cell->IsMatchBrust = false;
        cell->Brust(false, IsLinePiece(cell->m_item) ? kLineDelay : 0, false, true);
    }
}

void MatchManager::ScoreTextShow(int Score, Board* board, ColorType color) {
    if (MatchPause) return;
    GameScore = SaturatingAdd(GameScore, Score);
    if (ShowScoreText && board) m_uiThree->ScoreText(Score, board->GetBoardPos(), color);
    m_uiThree->ScoreUpdate(GameScore);
}

void MatchManager::ComboPlus(bool sound) {
    // The sound uses the count before it is raised, so a chain begins with combo1 and stays at
    // MaxComboCnt.
    if (sound) SoundManager::Instance()->PlayEffect("combo" + std::to_string(std::min(ComboCnt, MaxComboCnt)));
    if (m_MatchState == MatchState::Playing) ++ComboCnt;
}

void MatchManager::ComboText() {
    if (m_MatchState == MatchState::Playing && ComboCnt >= 4) {
        m_gameMgr->GPGS_AchivenmentCompare(GameManager::Achivenment::Combo, ComboCnt);
    }
    IsShowComboText = m_MatchState == MatchState::Playing && m_uiThree->SetComboText(ComboCnt);
    ComboCnt = 1;
}
