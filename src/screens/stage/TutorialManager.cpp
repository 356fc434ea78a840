// The course of a tutorial: which page is up, what ends it, and what it allows.

#include "screens/stage/TutorialManager.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "screens/stage/UI_ThreeMatch.h"

// Null entries go first because `GetTutorialInfo` and `Tutorial_Start` read each page unchecked.
// The component rests until `Tutorial_Set` has laid out a page.
void TutorialManager::OnCreate() {
    std::erase(List_TutoInfo, nullptr);
    GetNode().SetLocalDepth(1);
    SetResting(true);
}

const TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) const {
    const auto found = std::ranges::find_if(
        List_TutoInfo, [=](const TutorialInfo* info) { return info->m_Stage == stage && info->m_Page == page; });
    return found == List_TutoInfo.end() ? nullptr : *found;
}

// Unlocks before looking for pages, so a stage without any still gets its boosters. Both ends of
// the range count, and pages keep the order of `List_TutoInfo`; they are not sorted by number.
// `CurrentInfoIndex` must be 0 here, as `Tutorial_Init(false)` leaves it.
bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    MatchMgr = MatchManager::Instance();
    ApplyItemCover(stage, true, true);

    List_CurrentInfo.clear();
    std::ranges::copy_if(List_TutoInfo, std::back_inserter(List_CurrentInfo), [=](const TutorialInfo* info) {
        return info->m_Stage == stage && start_page <= info->m_Page && info->m_Page <= end_page;
    });
    if (List_CurrentInfo.empty()) return false;
    Tutorial_Set(List_CurrentInfo);
    return true;
}

void TutorialManager::ApplyItemCover(int stage, bool data, bool effect) {
    GameData& saved = GameManager::Instance()->m_GameData;
    // Boosters may share a stage: with {5, 8, 8}, stage 8 unlocks boosters 1 and 2.
    for (int i = 0; i < std::ssize(TutorialItemUnlockStage); ++i) {
        if (TutorialItemUnlockStage[i] != stage) continue;
        if (data) saved.gameAsset.SetItemCover(i, false);
        if (effect) UI_ThreeMatch::Instance()->TutorialCashItemInit(i);
    }
    saved.SaveData();
}

void TutorialManager::Tutorial_Set(const std::vector<TutorialInfo*>& list) {
    // With two pages the index goes 0, 1, 2, and the third call ends the tutorial. That call
    // empties `List_CurrentInfo`, which `list` usually refers to, so `list` must not be read after
    // it.
    if (CurrentInfoIndex >= std::ssize(list)) return Tutorial_Init(false);

    CurrentInfo = list[CurrentInfoIndex++];
    isTutorial = isDirty = true;
    Root->SetActive(true);
    ShowTalkBox();
    // `ShowButtons` reads this count, so the holes come first.
    TouchedCount = ShowHoles();
    ShowButtons();
    PrepareBoard();
    SetResting(false);
}

void TutorialManager::PrepareBoard() {
    std::vector<Item*> pulsing;
    for (const BoardInfo& hole : CurrentInfo->List_MaskBoard) {
        const Board* cell = MatchMgr->GetBoard(hole.Cell().x, hole.Cell().y);
        if (hole.focus && cell && cell->m_item) pulsing.push_back(cell->m_item);
    }
    if (!pulsing.empty()) MatchMgr->FocusShow(pulsing);

    if (CurrentInfo->List_Seed.empty()) return;
    Board::IsTutorialSeed = true;
    Board::ListSeed = CurrentInfo->List_Seed;
}

void TutorialManager::Tutorial_Init(bool pageinit) {
    // Read now, since `CurrentInfo` may be cleared below.
    const int stage = CurrentInfo ? CurrentInfo->m_Stage : -1;
    if (!pageinit) {
        StopAllRoutines();
        List_CurrentInfo.clear();
        CurrentInfo = nullptr;
        CurrentInfoIndex = 0;
        isTutorial = m_isTurningPage = false;
        if (!GravityDisplayer::UseDefaultGravity) MatchMgr->ShowGravity();
    }
    // True only while a page is up, so ending a tutorial whose page is already gone resets the
    // state and leaves the display alone.
    if (!std::exchange(isDirty, false)) return;

    for (Node* node : {Root, Btn_Skip, Btn_Next}) node->SetActive(false);
    ClearHoles();
    SetResting(true);
    ApplyItemCover(stage, false, true);
}

void TutorialManager::Tutorial_End() {
    // The flag is raised only during a tutorial, and a second press finds it set and starts no
    // second routine.
    if (isTutorial && !std::exchange(m_isTurningPage, true)) StartRoutine(Co_Tutorial_End());
}

Routine TutorialManager::Co_Tutorial_End() {
    if (TalkBox->IsActive()) tween::LocalMoveY(*TalkBox, -1000, 0.1f).SetEase(Ease::Linear);
    co_await Seconds(0.2f);
    // Touches are left over, so the swap was not made: the tutorial ends here instead of turning
    // the page.
    if (TouchedCount > 0) {
        Tutorial_Init(false);
        co_return;
    }

    Tutorial_Init(true);
    while (MatchMgr->m_StepType != StepType::Wait && MatchMgr->m_StepType != StepType::Clear) co_await NextFrame();
    // Lowered before the next page is set, or `Tutorial_End` would ignore that page's swap and
    // Next.
    m_isTurningPage = false;
    if (MatchMgr->m_StepType == StepType::Wait) {
        Tutorial_Set(List_CurrentInfo);
    } else {
        Tutorial_Init(false);
    }
}

void TutorialManager::OnClick_Next() {
    Tutorial_End();
    SoundManager::Instance()->PlayEffect("play_click");
}

void TutorialManager::OnClick_Skip() {
    // Takes effect at once and also stops a page turn in progress.
    Tutorial_Init(false);
    SoundManager::Instance()->PlayEffect("play_click");
}

int TutorialManager::TouchesOf(const Item* piece) const {
    if (!piece) return 0;
    const Point cell{piece->m_Board->X(), piece->m_Board->Y()};
    // Counts holes, not cells, just as `ShowHoles` does, so two touch holes on one cell give 2.
    return static_cast<int>(std::ranges::count_if(
        CurrentInfo->List_MaskBoard, [cell](const BoardInfo& hole) { return hole.touch && hole.Cell() == cell; }));
}

bool TutorialManager::TrySwitchingApply(const Item* A, const Item* B) const {
    return TouchesOf(A) > 0 && TouchesOf(B) > 0;
}

void TutorialManager::SwitchingApply(const Item* A, const Item* B) {
    HideFinger();
    if (TouchedCount <= 0) return Tutorial_Init(false);
    // A page with two touch cells starts at 2; swapping them takes away 1 + 1, and the 0 lets
    // `Co_Tutorial_End` go on to the next page.
    TouchedCount -= TouchesOf(A) + TouchesOf(B);
    Tutorial_End();
}
