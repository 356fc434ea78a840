/*
 * Once per stage start, ReStart draws whether a box will come and after how long; OnUpdate then
 * counts idle time and calls Launch when the delay is over and the board is at rest. Launch draws
 * the prize and starts the flight, whose end calls Close. A tap hides the box and hands the prize
 * to an AdRewardWindow. Count and isPaly together hold OnUpdate back: either the appearances are
 * used up or a box is still in flight.
 */
#include "screens/rewards/RewardBox.h"

#include "engine/effects/ParticleSystem.h"
#include "frame/Numbers.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/rewards/AdRewardWindow.h"
#include "screens/stage/TutorialManager.h"
#include "services/FirebaseManager.h"

namespace {

using Prize = AdRewardWindow::ItemType;

constexpr float kOffScreen = 650;
constexpr float kHeightSpread = 100;

constexpr int kCoinRow = 0;
constexpr int kBoosterRow = 1;

// Only the digits of `kind` count, and they start at 1: a kind of "item_3" gives 3 and so booster
// index 2. If no number can be parsed, the index passed on is -1.
Prize PrizeOf(const FreeBox& row) {
    if (row.type == kCoinRow) return Prize::Gold;
    if (row.type != kBoosterRow) return Prize::None;
    std::string digits = row.kind;
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return AdRewardWindow::Booster(ParseNumber<int>(digits).value_or(0) - 1);
}

}  // namespace

void RewardBox::ReStart() {
    const MatchManager* match = MatchManager::Instance();
    // The draw comes last, so the rules' generator advances only in stages late enough for a box.
    // With a Percentage of 7, the draws 0 to 6 out of 0 to 99 arm it.
    const bool isArmed =
        match && match->m_StageIndex >= MatchDefine::RewardBoxStageMin && RulesRandom().Range(0, 100) < Percentage;
    // A stage without a box starts with its appearances used up, which is what stops OnUpdate.
    Count = isArmed ? 0 : MaxCount;
    if (isArmed) m_StartDelayTiem = RulesRandom().Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    // Kills a flight still under way before the shaft is put back, or the tween would carry it off
    // again.
    ResetTime();
    m_ShaftObj->SetLocalPosition(kOffScreen, 0);
    SetResting(!isArmed);
}

void RewardBox::OnUpdate() {
    if (isPaly || Count >= MaxCount || TutorialManager::Instance()->isTutorial) return;
    m_Time += kDeltaTime;
    const MatchManager& match = *MatchManager::Instance();
    const bool isBoardIdle = match.m_StepType == StepType::Wait && match.m_MatchState == MatchState::Playing;
    // A delay that ends in the middle of a move is not lost: the box leaves on the first frame on
    // which the board waits.
    if (m_Time > static_cast<float>(m_StartDelayTiem) && isBoardIdle) Launch();
}

void RewardBox::Launch() {
    // Must come before the box is shown, because it hides the box and clears isPaly and m_Time.
    ResetTime();
    m_StartDelayTiem += m_ExtensionDelayTiem;
    m_RewardBoxObj->SetActive(true);
    isPaly = true;
    ++Count;
    DrawReward();

    // By the rules' generator: where the box flies decides what a tap hits.
    const Vec3 start(kOffScreen, RulesRandom().Range(-kHeightSpread, kHeightSpread), 0);
    const Vec3 end(-kOffScreen, RulesRandom().Range(-kHeightSpread, kHeightSpread), 0);
    const auto leg = static_cast<float>(VisibleTime);
    m_ShaftObj->SetLocalPosition(start);
    // With legs of 7 seconds the box reaches the middle at 7, rests until 14 and is gone at 21.
    // Start and end lie at opposite x, so the middle has x 0; heights of 40 and -20 give it a y of
    // 10.
    m_Sequence = tween::Sequence(GetNode())
                     .Append(tween::LocalMove(*m_ShaftObj, (start + end) / 2.f, leg))
                     .Insert(2 * leg, tween::LocalMove(*m_ShaftObj, end, leg))
                     .OnComplete([this] { Close(); });
    FirebaseManager::Instance()->LogEvent_AdLocation(MatchManager::Instance()->m_StageIndex, "RewardBox_Validate");
}

// A weighted draw over running sums, which are written into the shared table rows. Rates 5, 3 and
// 2 give sums 5, 8 and 10; a draw of 6 takes the second row, the first whose sum exceeds it. If no
// sum does, as when all rates are 0, the last row is taken. An empty table leaves the previous
// reward in place.
void RewardBox::DrawReward() {
    std::vector<FreeBox>& rows = TableDataManager::Instance()->m_FreeBoxlist;
    if (rows.empty()) return;
    int total = 0;
    for (FreeBox& row : rows) row.accumulateRate1 = total = SaturatingAdd(total, row.rate1);
    const int draw = RulesRandom().Range(0, total);
    const auto found = std::ranges::find_if(rows, [draw](const FreeBox& row) { return row.accumulateRate1 > draw; });
    m_CurrentReward = found == rows.end() ? rows.back() : *found;
}

// Hides the box but lets the flight run on unseen; isPaly stays set until the flight's end calls
// Close, so no second box can start meanwhile.
void RewardBox::OnRewardBoxClick() {
    Hide();
    const TableDataManager& texts = *TableDataManager::Instance();
    const int coins = RulesRandom().Range(1, PlayerAssetManager::REWARD_BOX_COIN + 1);
    auto* chest = WindowManager::Instance()->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!chest) return;
    chest->SetItem(texts.GetLocalizeText(AdRewardWindow::kTitleText), texts.GetLocalizeText(AdRewardWindow::kInfoText),
                   Prize::Gold, Prize::None, coins, 0, {});
    const Prize extra = PrizeOf(m_CurrentReward);
    chest->SetAdItem(extra, extra == Prize::None ? 0 : m_CurrentReward.reward);
}

void RewardBox::Close() {
    isPaly = false;
    Hide();
}

void RewardBox::ResetTime() {
    m_Sequence.Kill();
    Close();
}

// m_Time stands still during a flight, so zeroing it here makes the next delay count from the
// flight's end.
void RewardBox::Hide() {
    Shine1->Stop();
    Shine2->Stop();
    m_RewardBoxObj->SetActive(false);
    m_Time = 0;
}
