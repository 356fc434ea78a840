/*
 * Turns the saved progress into one record per stage and fills the grid's buttons from those
 * records as the grid asks for them by index. `Init` builds the records; `PositionList`, started
 * from there and on activation, sets the grid up once and on later runs scrolls to the stage to
 * show and starts a due star display. Until that first run `m_bfirstInit` keeps `Init` from
 * touching the grid.
 */
#include "screens/map/StageItemManager.h"

#include "engine/ui/LoopGridView.h"
#include "frame/GameManager.h"

void StageItemManager::Init(bool bRefresh) {
    GameData& game = GameManager::Instance()->m_GameData;
    int& currentStage = game.gameInfo.currentStage;
    currentStage = std::max(currentStage, 1);
    // A saved stage of 1 means that nothing is cleared yet, so this gives 0; with 300 stages, 301
    // gives 300.
    CompleteStage = std::min(currentStage - 1, LastStage);

    m_StageDatas.clear();
    for (int stage = 1; stage <= LastStage; ++stage) {
        m_StageDatas.push_back({.stageNum = stage, .stageSaveData = &game.SSD_GetData(stage)});
    }

    if (!m_bfirstInit) {
        ListPostionSetting(CompleteStage);
        // `ListPostionSetting` returns before its own refresh when no stage is cleared, so a
        // requested refresh needs this call.
        if (bRefresh) ItemAllUpdata();
    }
    StartRoutine(PositionList());
}

int StageItemManager::StageToShow() const {
    if (NowPlayStage <= 0 && NowPlayEndStage <= 0) return CompleteStage;
    return m_isGameEndAction ? NowPlayEndStage : std::max(NowPlayStage, 1);
}

Routine StageItemManager::PositionList() {
    co_await NextFrame();
    const int stage = StageToShow();

    if (std::exchange(m_bfirstInit, false)) {
        m_gridView->Init(LastStage, std::bind_front(&StageItemManager::OnGetItemByIndex, this));
        co_await NextFrame();
        ListPostionSetting(stage);
        co_return;
    }
    if (stage <= 0) co_return;

    if (m_isGameEndAction || !FindStageToStageIndex(stage)) ListPostionSetting(stage);
    while (!FindStageToStageIndex(stage)) co_await NextFrame();
    UpdateListAction();
}

void StageItemManager::ListPostionSetting(int stage) {
    if (stage <= 0) return;
    ItemAllRePostion(stage - 1);
    ItemAllUpdata();
}

void StageItemManager::ItemAllRePostion(int listItemidx) {
    m_gridView->MoveToItem(listItemidx);
}

void StageItemManager::ItemAllUpdata() {
    m_gridView->RefreshAllShownItems();
}

Node* StageItemManager::OnGetItemByIndex(engine::LoopGridView& grid, int itemIndex, int /*row*/, int /*column*/) {
    if (itemIndex < 0) return nullptr;
    Node& view = grid.NewItem();
    auto* item = view.Get<StageItem>();
    if (!item) return nullptr;
    item->Init(itemIndex < std::ssize(m_StageDatas) ? &m_StageDatas[itemIndex] : nullptr);
    return &view;
}

StageItem* StageItemManager::FindStageToStageIndex(int stage) const {
    const Node* view = m_gridView->ShownItem(stage - 1);
    return view ? view->Get<StageItem>() : nullptr;
}

void StageItemManager::UpdateListAction() {
    // Taking the flag down first lets only one of several running `PositionList` routines start
    // the stars.
    if (!std::exchange(m_isGameEndAction, false)) return;
    if (StageItem* item = FindStageToStageIndex(std::exchange(NowPlayEndStage, 0))) item->StarDisplay();
}
