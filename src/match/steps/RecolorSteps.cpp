/*
 * Gives pieces another colour under cover of an animation. Each Act answers AtOnce when its kind
 * is absent from the board; otherwise it starts one tween per piece and hands it a callback from
 * CountAnimation. The base class passes the turn on when all those callbacks have run and the
 * board is still. Each tween also keeps a HeldPiece for its cell, released at the end.
 */
#include "match/steps/RecolorSteps.h"

#include "engine/draw/SpriteRenderer.h"
#include "frame/sound/SoundManager.h"
#include "match/HeldPiece.h"
#include "match/MatchManager.h"
#include "match/layers/MagicColorPanel.h"
#include "match/pieces/ChameleonItem.h"

namespace {

constexpr float kSeconds = 0.6f;
constexpr float kHalf = kSeconds / 2;

}  // namespace

ObstacleStep::HandOver ChameleonStep::Act() {
    if (ChameleonItem::m_Count <= 0) return HandOver::AtOnce;
    SoundManager::Instance()->PlayEffect("chameleon_changed");
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (cell->m_item && cell->m_item->m_ItemType == ItemType::Chameleon) ChameleonAbility(cell, CountAnimation());
    }
    return HandOver::WhenStill;
}

void ChameleonStep::ChameleonAbility(Board* board, Action Complete) {
    const HeldPiece held(*board);
    const Handle piece(static_cast<ChameleonItem*>(board->m_item));
    // The copy must be made before the recolouring below, as it takes over the old colour. It
    // fades out while the real piece, which already has its new colour, fades in from transparent.
    const Handle former(static_cast<ChameleonItem*>(board->CreateItem(piece->m_ItemType, piece->m_Color)));
    former->GetNode().SetPosition(piece->GetNode().Position()).SetLocalRotation(piece->GetNode().LocalRotation());
    former->ShowChanging(true);

    piece->SetColorRandomOther();
    piece->ShowChanging(true);
    piece->m_SpriteRender->SetColor(m_Change_Color);

    Node& picture = former->m_SpriteRender->GetNode();
    // The old picture swells to 1.3 for 0.3 s and shrinks back for another 0.3 s, while both fades
    // take the full 0.6 s.
    tween::Sequence(MatchMgr->GetNode())
        .Insert(0, tween::Tint(*former->m_SpriteRender, m_Change_Color, kSeconds))
        .Insert(0, tween::Scale(picture, 1.3f, kHalf))
        .Insert(kHalf, tween::Scale(picture, 1, kHalf))
        .Insert(0, tween::Tint(*piece->m_SpriteRender, m_Origin_Color, kSeconds))
        .OnComplete([held, piece, former, Complete = std::move(Complete)] {
            if (piece) piece->ShowChanging(false);
            if (former) former->Destroy();
            held.Release();
            // Called even when a piece has gone, or AnimCnt would stay above zero and the phase
            // would not end.
            Complete();
        });
}

ObstacleStep::HandOver MagicColorStep::Act() {
    if (Board::ListMagicColorBoard.empty()) return HandOver::AtOnce;
    for (Board* cell : Board::ListMagicColorBoard) {
        if (cell->m_item && cell->m_item->m_Color != ColorType::None) MagicColorAbility(cell, CountAnimation());
    }
    return HandOver::WhenStill;
}

// The cell must hold a piece and have a MagicColorPanel, as neither is tested here.
void MagicColorStep::MagicColorAbility(Board* board, Action Complete) {
    const HeldPiece held(*board);
    auto* layer = board->GetPanel<MagicColorPanel>();
    layer->PlayEffect();

    Node& piece = board->m_item->GetNode();
    Node& floor = layer->m_SpriteRender->GetNode();
    const Tween whirl = tween::Sequence(MatchMgr->GetNode());
    const auto appendHalf = [&](float size, float degrees, Ease ease) {
        whirl.Append(tween::Scale(piece, size, kHalf).SetEase(Ease::Linear))
            .Join(tween::Rotate(piece, degrees, kHalf).SetEase(ease))
            .Join(tween::Rotate(floor, degrees, kHalf).SetEase(ease));
    };
    appendHalf(0, -360, Ease::OutCirc);
    // The colour changes halfway, when the piece has shrunk to nothing and the switch cannot be
    // seen.
    whirl.AppendCallback([held] {
        SoundManager::Instance()->PlayEffect("mcolor");
        if (held.Get()) held.Get()->SetColorRandomOther();
    });
    appendHalf(1, 360, Ease::InCirc);
    whirl.OnComplete([held, &floor, Complete = std::move(Complete)] {
        if (held.Get()) held.Get()->ResetSprite();
        floor.SetLocalRotation(0);
        held.Release();
        Complete();
    });
}
