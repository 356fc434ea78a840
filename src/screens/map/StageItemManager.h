#pragma once

#include <vector>

#include "screens/map/StageItem.h"

namespace engine {
class LoopGridView;
}

/// The world map's list of stage buttons, and the counters of progress that the rest of the game reads. Whenever the
/// map is shown it scrolls to the stage that matters and shows the stars of one that has just been cleared.
class StageItemManager final : public Component, public Published<StageItemManager> {
public:
    engine::LoopGridView* m_gridView = nullptr;

    int CompleteStage = 0;    ///< The highest stage cleared.
    int NowPlayStage = 0;     ///< The stage being played, or last started.
    int NowPlayEndStage = 0;  ///< The cleared stage whose stars are still to be shown; 0 for none.
    static constexpr int kStageCount = 300;
    int LastStage = kStageCount;

    /// Whether the final stage has been cleared.
    bool isLastStage() const { return CompleteStage == LastStage; }
    /// Whether the stage being played is the first uncleared one.
    bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }
    /// Whether a star display is due.
    bool IsGameEndAction() const { return m_isGameEndAction; }
    void IsGameEndAction(bool isDue) { m_isGameEndAction = isDue; }

    /// Rebuilds the records from the saved game. It must follow any replacement of that, since they point into it.
    void Init(bool bRefresh);

    /// Scrolls that stage to the start of the view and refreshes the buttons.
    void ListPostionSetting(int stage);
    void ItemAllRePostion(int listItemidx);
    void ItemAllUpdata();
    /// Null when the stage's button is out of sight.
    StageItem* FindStageToStageIndex(int stage) const;
    /// Starts the star display, if one is due.
    void UpdateListAction();

    // On the first activation both run: one sets the grid up, the other finds it ready and shows the stars.
    void OnEnable() override { StartRoutine(PositionList()); }
    void OnStart() override { StartRoutine(PositionList()); }

private:
    Routine PositionList();
    int StageToShow() const;
    Node* OnGetItemByIndex(engine::LoopGridView& grid, int itemIndex, int row, int column);

    std::vector<StageData> m_StageDatas;
    bool m_isGameEndAction = false;
    bool m_bfirstInit = true;  ///< The grid has not been set up yet.
};
