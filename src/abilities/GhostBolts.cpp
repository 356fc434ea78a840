/*
 * Plays the ghost's ability, alone or swapped with another piece. The ghost grows, sends up to
 * three bolts at plain pieces, and all targets then become bombs that burst together. An ordinary
 * partner is burst at the start, while one with its own ability waits until the ghost has finished
 * and SpecialEffect is off. Targets stay marked as bursting from the moment they are picked until
 * they are converted.
 */
#include <optional>

#include "abilities/AbilityManager.h"
#include "abilities/SwappedPair.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/GhostEffect.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/GhostItem.h"

namespace {

constexpr int kBolts = 3;
constexpr float kBoltInterval = 0.2f;
constexpr float kLastBoltTime = 0.8f;  // after the interval that follows it

/// A partner with an ability of its own is kept for the end.
bool WaitsForTheEnd(ItemType partner) {
    // The range test relies on the order of ItemType from Butterfly to Rainbow.
    return (partner >= ItemType::Butterfly && partner <= ItemType::Rainbow) || partner == ItemType::Ghost;
}

/// Bursts the piece that the ghost was swapped with. One that withstands it goes back to its own cell.
void BurstPartner(const SwappedPiece& partner) {
    partner.cell->Brust(false, 0, true, true);
    // Nothing has to slide back if the piece is gone or its burst has begun.
    if (!partner.item || partner.cell->IsItemBrusting) return;
    Node& node = partner.item->GetNode();
    tween::Move(node, partner.cell->GetBoardPos(), 0.2f).OnComplete([item = partner.item] { item->ResetTransform(); });
}

}  // namespace

void AbilityManager::Ability_Ghost(Board* board, Action complete, bool iscombine) {
    StartRoutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

Routine AbilityManager::Co_Ability_Ghost(Board* board, Action complete, bool iscombine) {
    m_MatchMgr->SpecialEffect = true;
    bool isJam = board->IsJamBoard;
    std::optional<SwappedPiece> waitingPartner;
    if (iscombine) {
        const SwappedPair pair;
        const SwappedPiece& partner = pair.PartnerOf(pair.In(board));
        // In a combination the pair's centre decides about jam, not the cell of the ghost.
        isJam = pair.Centre().IsJamBoard;
        if (WaitsForTheEnd(partner.type)) {
            // Copied, because the pair ends with this block while the partner is needed at the
            // very end.
            waitingPartner = partner;
        } else {
            BurstPartner(partner);
        }
    }

    // The ghost may be absent or vanish during the waits. The targets are still struck then,
    // without its animation.
    const Handle ghost(dynamic_cast<GhostItem*>(board->m_item));
    if (ghost) {
        MoveForward(*ghost, 2.4f);
        tween::Scale(ghost->GetNode(), 2.5f, 0.3f).SetEase(Ease::OutBack);
    }
    co_await Seconds(0.4f);

    std::vector<Board*> list_bomb_bd;
    for (int d = kBolts; d > 0; --d) {
        Board* target = GetGhostTargetBoard();
        // With fewer than three plain pieces, fewer bolts fly.
        if (!target) break;
        target->IsItemBrusting = true;
        list_bomb_bd.push_back(target);
        if (ghost) {
            Node& end = target->m_item->GetNode();
            const float distance = glm::distance(ghost->GetNode().Position(), end.Position());
            // Earlier bolts last longer so that all arrive at once: started at 0, 0.2 and 0.4 s,
            // they take 1.4, 1.2 and 1.0 s and end at 1.4 s. The waits add up to the same 3 * 0.2
            // + 0.8.
            m_EffectMgr->GetGhostEffect()->SetInfo(*ghost, end, distance, kLastBoltTime + kBoltInterval * d);
        }
        SoundManager::Instance()->PlayEffect("ghost_sound");
        co_await Seconds(kBoltInterval);
    }
    co_await Seconds(kLastBoltTime);

    for (Board* target : list_bomb_bd) {
        // The mark has to go first, or the new bomb would sit in a cell that counts as already
        // bursting.
        target->IsItemBrusting = false;
        target->GenItem(ItemType::Bomb, ColorType::Rnd, false, false, true);
        target->Brust(false, 0.3f, true, false);
        if (isJam) target->JamPanelCreate(0.8f);
    }
    if (ghost) tween::Scale(ghost->GetNode(), 0, 0.3f).SetEase(Ease::InBack);
    co_await Seconds(0.2f);

    // Before the partner, which may be a ghost that takes hold of the board in its turn.
    m_MatchMgr->SpecialEffect = false;
    if (waitingPartner) BurstPartner(*waitingPartner);
    RunOnce(complete);
}
