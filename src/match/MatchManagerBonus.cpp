// The bonus time, between the last goal being met and the result.

#include "match/MatchManager.h"

void MatchManager::BonusTime() {
    StartRoutine(Co_BonusTime());
}

Routine MatchManager::Co_BonusTime() {
    if (IsShowComboText) co_await Seconds(0.8f);
    co_await Seconds(1);
    SetMatchState(MatchState::GameClear);
}
