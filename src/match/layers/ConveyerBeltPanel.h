#pragma once

#include "match/Stage.h"
#include "match/layers/Panel.h"

class Item;

/// One cell of a belt, which carries its pieces one cell on after every move. The piece that leaves the last cell is
/// given back, and a copy of it slides into the first.
class ConveyerBeltPanel final : public Panel {
public:
    static constexpr float ConveyerBeltSpeed = 1.2f;  ///< World units a second.
    static constexpr Ease ConveyerBeltEase = Ease::InOutQuad;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Pulses the gate.
    void PlayEffect() override;
    void SetArrow(bool onoff);
    /// Makes this first cell continue that last one.
    void SetEnd(ConveyerBeltPanel& end);

    // A move. Every belt cell goes through each of these before any goes on to the next.

    /// Parks the cell's piece.
    void ConveyerBeltInItSetting();
    /// Takes over the piece that was parked upstream, and calls `Complete` when it has arrived.
    void ConveyerBeltMove(Action Complete);
    /// Deals with a parked piece that no cell has taken, as happens where a stage's chain is broken.
    void Unpark();
    void ConveyerBeltStop() { SetArrow(false); }

    /// The cell on that side of this one; null off the board.
    Board* SideBoard(ConveyerBeltDir dir) const;

    // Set by the template. The first sprite is a straight belt from the left, the second turns from there downwards.

    Node* m_Mask = nullptr;               ///< Hides a piece beyond the open end.
    Node* m_Particle = nullptr;           ///< The gate on that end.
    Animator* m_moveAnimator1 = nullptr;  ///< The running arrows of a straight belt,
    Animator* m_moveAnimator2 = nullptr;  ///< and of a corner; both hang from the picture.

    ConveyerBeltInfo m_ConveyerBeltInfo;
    Board* m_EndBoard = nullptr;  ///< Of the first cell of a belt: its last.

private:
    void ShowOpenEnd();
    void ConveyerBeltMove_Start(Action Complete);
    void ConveyerBeltMove_Mid(Action Complete);
    void ConveyerBeltMove_End(Action Complete);
    /// Slides the cell's piece from where it is into the cell.
    void SlideIn(float depth, Action Complete);
    Tween Slide(Item& piece, Vec3 to) const;

    Animator* m_moveAnimator = nullptr;  ///< The one in use.
};
