#pragma once

#include <vector>

#include "frame/Engine.h"

struct StageSaveData;

/// What the stage list knows of one stage.
struct StageData {
    int stageNum = 0;  ///< From 1.
    const StageSaveData* stageSaveData = nullptr;
    int startCount = 0;   ///< The stars to show.
    bool isOpen = false;  ///< Cleared.
};

/// One button of the stage list. It is reused for other stages as the list scrolls, and names its node after the one
/// it shows: "Stage12". The button of the next stage takes the special idle of its `ButtonAniManager`, if it has one.
class StageItem final : public Component {
public:
    StageData stageData;
    /// Each is either the star itself or a frame whose first child is the star.
    std::vector<Node*> m_Stars;
    Node* m_StarObj = nullptr;
    Node* m_Cover = nullptr;   ///< Of a stage out of reach.
    Node* m_Back = nullptr;    ///< Of a cleared stage.
    Node* m_Select = nullptr;  ///< Of the next stage; optional.
    Text* m_StageNum = nullptr;

    /// Brings the record up to date and shows it. Without one the button is hidden.
    void Init(StageData* data);
    /// Shows the stars one by one. No stage button takes a press meanwhile.
    void StarDisplay();
    void OnStageStartButtonClick() const;

    void OnDisable() override;

private:
    void ShowStars() const;
    Routine IStarDisplay();
    void EndStarDisplay();

    engine::RoutineHandle m_starDisplay;
    bool m_isDisplayingStars = false;
};
