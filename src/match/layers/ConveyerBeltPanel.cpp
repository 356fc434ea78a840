/*
 * Draws one belt cell and carries pieces along by parking them. ConveyerBeltInItSetting moves the
 * cell's piece from m_item to CoveyerItem; ConveyerBeltMove then lets a cell take the piece parked
 * on its Dir_In side, and Unpark clears up what no cell took. A Start cell makes a copy of the
 * piece parked on m_EndBoard, while the End cell slides the original out and destroys it. SetEnd
 * must follow Init on both cells, since Init clears m_EndBoard and sets up the masks again.
 */
#include "match/layers/ConveyerBeltPanel.h"

#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/Extensions.h"
#include "frame/data/Json.h"
#include "match/HeldPiece.h"
#include "match/MatchManager.h"

namespace {

/// One side of a belt cell. A piece that crosses it lies at `pieceDepth`: behind the mask there, which in turn lies
/// behind the neighbour's own piece.
struct Side {
    SQR_DIR neighbour;
    Vec2 outwards;
    float pieceDepth;
    float maskDepth;

    /// From the cell to the place of a piece that is just outside.
    Vec3 Beyond() const { return {outwards * MatchDefine::BoardWidth, pieceDepth}; }
};

// The table is indexed by the direction's number, with opposite sides two apart; Init and TurnTo
// count on the same order.
const Side& SideOf(ConveyerBeltDir dir) {
    static const Side kSides[] = {{SQR_DIR::LEFT, {-1, 0}, 0.06f, 0.1f},
                                  {SQR_DIR::TOP, {0, 1}, 0.06f, 0.1f},
                                  {SQR_DIR::RIGHT, {1, 0}, 0.11f, 0.15f},
                                  {SQR_DIR::BOTTOM, {0, -1}, 0.11f, 0.15f}};
    return kSides[static_cast<int>(dir)];
}

/// Turns what is drawn for the left side to that side.
float TurnTo(ConveyerBeltDir dir) {
    return -90.f * static_cast<float>(dir);
}

}  // namespace

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, {});
    m_moveAnimator1->GetNode().SetActive(false);
    m_moveAnimator2->GetNode().SetActive(false);
    m_ConveyerBeltInfo = json::Read<ConveyerBeltInfo>(addInfo);
    m_EndBoard = nullptr;

    const ConveyerBeltDir in = m_ConveyerBeltInfo.Dir_In;
    const ConveyerBeltDir out = m_ConveyerBeltInfo.Dir_Out;
    // Left and right are 0 and 2, top and bottom 1 and 3, so a difference of 2 is straight, while
    // left to bottom gives 3 and is a corner.
    const bool isStraight = std::abs(static_cast<int>(in) - static_cast<int>(out)) == 2;
    // The corner sprite runs from left to bottom. For left to top, the direction after top is
    // right and not left, so the sprite is flipped.
    const bool isMirrored = !isStraight && in != Extensions::Next(out);
    m_moveAnimator = isStraight ? m_moveAnimator1 : m_moveAnimator2;
    m_SpriteRender->SetSprite(List_Sprite[isStraight ? 0 : 1]);
    m_SpriteRender->GetNode().SetLocalRotation(TurnTo(in)).SetLocalScale({1, isMirrored ? -1 : 1});
    ShowOpenEnd();
}

void ConveyerBeltPanel::ShowOpenEnd() {
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    const bool isOpen = info.Type != ConveyerBeltType::Mid;
    const ConveyerBeltDir dir = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
    const Side& side = SideOf(dir);
    const Vec3 centre = m_Board->GetBoardPos();
    const Vec2 toEdge = side.outwards * (MatchDefine::BoardWidth / 2);

    // The mask is placed by a corner: for the left side this gives (-1.5, -0.5) cell widths from
    // the centre, the lower left corner of the neighbouring cell.
    m_Mask->SetActive(isOpen).SetPosition(centre + Vec3(2.f * toEdge - MatchDefine::BoardWidth / 2, side.maskDepth));
    m_Particle->SetActive(isOpen).SetPosition(centre + Vec3(toEdge, 0.2f)).SetRotation(TurnTo(dir)).SetLocalScale(1);
}

void ConveyerBeltPanel::SetEnd(ConveyerBeltPanel& end) {
    m_EndBoard = end.m_Board;
    // In a closed loop the leaving piece and its copy coincide, and each end's mask would hide both.
    if (SideBoard(m_ConveyerBeltInfo.Dir_In) == end.m_Board &&
        end.SideBoard(end.m_ConveyerBeltInfo.Dir_Out) == m_Board) {
        m_Mask->SetActive(false);
        end.m_Mask->SetActive(false);
    }
}

Board* ConveyerBeltPanel::SideBoard(ConveyerBeltDir dir) const {
    return (*m_Board)[SideOf(dir).neighbour];
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
    m_moveAnimator->GetNode().SetActive(onoff);
    if (onoff) m_moveAnimator->Play("ConveyerBelt1");
}

void ConveyerBeltPanel::PlayEffect() {
    if (!m_Particle->IsActive()) return;
    // A pulse cut short leaves the gate part grown, so the next one starts again from scale 1.
    m_Particle->KillTweens();
    tween::Sequence(m_Particle->SetLocalScale(1))
        .Append(tween::Scale(*m_Particle, 1.5f, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(tween::Scale(*m_Particle, 1, 0.2f).SetEase(Ease::InBack));
}

// A move

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    m_Board->CoveyerItem = std::exchange(m_Board->m_item, nullptr);
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltMove(Action Complete) {
    switch (m_ConveyerBeltInfo.Type) {
        case ConveyerBeltType::Start: return ConveyerBeltMove_Start(std::move(Complete));
        case ConveyerBeltType::Mid: return ConveyerBeltMove_Mid(std::move(Complete));
        case ConveyerBeltType::End: return ConveyerBeltMove_End(std::move(Complete));
    }
}

void ConveyerBeltPanel::ConveyerBeltMove_Start(Action Complete) {
    // This only reads the handle, and the End cell leaves it in place too, so the two cells may
    // move in either order.
    const Item* leaving = m_EndBoard ? m_EndBoard->CoveyerItem.Get() : nullptr;
    if (!leaving) return Complete();

    const Side& side = SideOf(m_ConveyerBeltInfo.Dir_In);
    Item* piece = m_Board->GenItem(leaving->m_ItemType, leaving->m_Color, false, false, false);
    piece->Copy(leaving);
    piece->GetNode().SetPosition(m_Board->GetBoardPos() + side.Beyond());
    SlideIn(side.pieceDepth, std::move(Complete));
    PlayEffect();
}

void ConveyerBeltPanel::ConveyerBeltMove_Mid(Action Complete) {
    Board* source = SideBoard(m_ConveyerBeltInfo.Dir_In);
    const ConveyerBeltPanel* upstream = source ? source->GetConveyerBeltPanel() : nullptr;
    // The piece of a last cell leaves the board, whoever else points at it.
    if (!upstream || upstream->m_ConveyerBeltInfo.Type == ConveyerBeltType::End || !source->CoveyerItem) {
        return Complete();
    }
    // Emptying the handle gives a parked piece to one cell only: a second cell that points at the
    // same source finds null and completes at once.
    m_Board->m_item = std::exchange(source->CoveyerItem, {}).Get();
    m_Board->m_item->m_Board = m_Board;
    SlideIn(0, std::move(Complete));
}

void ConveyerBeltPanel::ConveyerBeltMove_End(Action Complete) {
    PlayEffect();
    const Handle<Item> leaving = m_Board->CoveyerItem;
    if (!leaving) return ConveyerBeltMove_Mid(std::move(Complete));

    // The incoming piece gets an empty callback so that Complete is called once. Both slides last
    // equally long, so the leaving piece reports for both.
    ConveyerBeltMove_Mid([] {});
    const Side& side = SideOf(m_ConveyerBeltInfo.Dir_Out);
    leaving->GetNode().SetPosition(m_Board->GetBoardPos() + Vec3(0, 0, side.pieceDepth));
    Slide(*leaving, m_Board->GetBoardPos() + side.Beyond()).OnComplete([leaving, Complete = std::move(Complete)] {
        if (leaving) leaving->Destroy();
        Complete();
    });
}

void ConveyerBeltPanel::Unpark() {
    // The piece parked on an End cell is still sliding out, and that slide destroys it.
    if (m_ConveyerBeltInfo.Type == ConveyerBeltType::End || !m_Board->CoveyerItem) return;
    Item* piece = std::exchange(m_Board->CoveyerItem, {}).Get();
    // If another piece has come into the cell, the parked one is surplus; otherwise it goes back
    // to where it was.
    if (m_Board->m_item) {
        piece->Destroy();
    } else {
        m_Board->m_item = piece;
    }
}

// The cell must already have its piece, which stays held until the slide completes.
void ConveyerBeltPanel::SlideIn(float depth, Action Complete) {
    const HeldPiece held(*m_Board);
    Slide(*held.Get(), m_Board->GetBoardPos() + Vec3(0, 0, depth)).OnComplete([held, Complete = std::move(Complete)] {
        held.Release();
        Complete();
    });
}

Tween ConveyerBeltPanel::Slide(Item& piece, Vec3 to) const {
    // The time is that of one full cell whatever the real distance, so the pieces of a move keep
    // in step.
    return tween::Move(piece.GetNode(), to, MatchDefine::BoardWidth / ConveyerBeltSpeed)
        .SetEase(ConveyerBeltEase)
        .SetOwner(m_Board->m_matchMgr->GetNode());
}
