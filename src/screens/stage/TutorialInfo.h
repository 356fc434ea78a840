#pragma once

#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"

/// The side of the talk box on which the guide stands.
enum class TutorialCharacterPosition { None = 0, Left = 1, Right = 2 };

/// The screen that a target belongs to. Only those of a stage are shown.
enum class UIType { WorldMap = 0, ThreeMatch = 1, Popup = 2 };

/// A hole over the board. Lengths are overlay units.
struct BoardInfo {
    bool touch = false;  ///< The cell takes part in the swap to be made.
    Vec2 coordinate{0};  ///< Column and row.
    Vec2 addPos{0};      ///< Shifts the hole to the right and downwards.
    Vec2 addSize{0};     ///< Grows it, from one cell, to the right and upwards.
    bool focus = false;  ///< The cell's piece pulses.

    Point Cell() const { return {static_cast<int>(coordinate.x), static_cast<int>(coordinate.y)}; }
};

/// A hole over an object of the display. Lengths are overlay units.
struct TargetInfo {
    bool touch = false;  ///< The object is to be tapped.
    bool arrow = false;
    UIType type = UIType::ThreeMatch;
    int index = 0;  ///< Which of the page's `TutorialTarget`s.
    Vec2 bound{0};  ///< The size of the hole.
    Vec2 pos{0};    ///< From the object to the middle of the hole.
};

/// An object of the display that a page points at.
struct TutorialTarget {
    int Stage = 0;
    int Page = 0;
    int Index = 0;
    Node* Obj = nullptr;
};

/// One page of a stage's tutorial: what is uncovered, what is said, and what the player is to do.
class TutorialInfo final : public Component {
public:
    int m_Stage = 0;
    int m_Page = 0;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<TargetInfo> List_MaskTarget;
    TutorialCharacterPosition CharacterPosition = TutorialCharacterPosition::Right;
    float m_TalkBox_Hight = 0;
    bool m_ArrowBottom = false;  ///< The arrow stands below its target instead of above.
    bool m_DisableSkipBtn = false;
    int m_TextTableIndex = 0;  ///< Below 1 for no talk box.
    /// The colours of the next pieces to fall in.
    std::vector<ColorType> List_Seed;
};
