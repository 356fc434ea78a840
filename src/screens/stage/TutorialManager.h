#pragma once

#include <vector>

#include "frame/Engine.h"
#include "screens/stage/TutorialInfo.h"

class Item;
class MatchManager;

/// Shows the help pages with which some stages open, and unlocks the boosters. A page dims the screen but for some
/// holes, has the guide say something, and lets no swap through but the one that its finger shows. It ends with that
/// swap or with Next; the next page follows once the board is at rest again.
class TutorialManager final : public Component, public Published<TutorialManager> {
public:
    /// The side of a board cell in overlay units.
    static constexpr float kCellSide = 69.5f;

    // Scene values

    std::vector<TutorialInfo*> List_TutoInfo;
    /// Entry i is the stage at which booster i is unlocked.
    std::vector<int> TutorialItemUnlockStage;
    /// The overlay. Its first child is the dim, right in front of which the masks go.
    Node* Root = nullptr;
    Image* Finger = nullptr;
    /// Points to the right when not turned.
    Node* Arrow = nullptr;
    Node* TalkBox = nullptr;
    Node *Char_Left = nullptr, *Char_Right = nullptr;
    Node *Btn_Next = nullptr, *Btn_Skip = nullptr;
    /// A `UIMask` and a `Button` on a node whose pivot is its lower left corner.
    const Template* PF_Mask = nullptr;

    // State that others read

    bool isTutorial = false;
    const TutorialInfo* CurrentInfo = nullptr;
    std::vector<Node*> List_Mask;

    /// Whether a page is on its way out, or the next one is waiting for the board.
    bool IsTurningPage() const { return m_isTurningPage; }
    const TutorialInfo* GetTutorialInfo(int stage, int page) const;

    // The course of a tutorial (TutorialManager.cpp)

    /// Unlocks the stage's boosters and shows the first of its pages in that range; false when there is none.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    /// Shows the next page of the list, or ends the tutorial when none is left.
    void Tutorial_Set(const std::vector<TutorialInfo*>& list);
    /// Clears the page. Without `pageinit` the tutorial ends as well.
    void Tutorial_Init(bool pageinit);
    /// Ends the page, and with it the tutorial if what it asked for is not done. Ignored while a page is ending.
    void Tutorial_End();
    void Tutorial_Stage_Init() {}

    void OnClick_Next();
    void OnClick_Skip();
    void OnClickBg() {}

    /// Whether the page allows this swap.
    bool TrySwitchingApply(const Item* A, const Item* B) const;
    /// A swap has been made.
    void SwitchingApply(const Item* A, const Item* B);

    /// Unlocks the boosters of that stage in the saved game (`data`) and on the display (`effect`).
    void ApplyItemCover(int stage, bool data, bool effect);
    void SetItemCoverData(int stage) { ApplyItemCover(stage, true, true); }
    void SetitemCoverEffect(int stage) { ApplyItemCover(stage, false, true); }

    void OnCreate() override;
    /// Keeps the holes on their places when the window is resized.
    void OnLateUpdate() override;

private:
    Routine Co_Tutorial_End();
    int TouchesOf(const Item* piece) const;
    void PrepareBoard();

    // The overlay (TutorialManagerOverlay.cpp)

    void ShowTalkBox();
    void ShowButtons();
    static void SetBtnPostion(Node& obj, int index);
    /// Shows the holes with their arrow and finger, and tells how many of them are to be touched.
    int ShowHoles();
    void ClearHoles();
    Node& AddMask(Vec2 corner, Vec2 size);
    void PassTapsOn(Node& mask, Node& target);
    void ShowArrow(Vec2 middle, float height);
    void ShowFinger(const std::vector<Vec2>& points);
    void HideFinger();

    MatchManager* MatchMgr = nullptr;
    std::vector<TutorialInfo*> List_CurrentInfo;
    int CurrentInfoIndex = 0;  ///< Of the next page to show.
    int TouchedCount = 0;      ///< Touch points of the page that are not used yet.
    bool isDirty = false;      ///< A page is on the screen.
    bool m_isTurningPage = false;
    Tween Finger_Seq;
    Vec2 m_laidOutFor{0};  ///< The overlay's size when the holes were placed.
};
