/*
 * Spreads ice cream blocks when the player has failed to burst one for long enough. Act keeps one
 * counter for blocks and one for creators, and a recorded burst clears both. When either reaches
 * its stage interval, Grow turns one neighbouring piece into a new block. The phase hands over at
 * once in all cases and does not wait for the growth animation.
 */
#include "match/steps/IceCreamStep.h"

#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/layers/IceCreamPanel.h"
#include "match/pieces/Item.h"

void IceCreamStep::Step_Init() {
    IceCream_Interval = IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

ObstacleStep::HandOver IceCreamStep::Act() {
    const bool hasBlocks = IceCreamPanel::m_Count > 0;
    const bool hasCreators = IceCreamCreatorPanel::m_Count > 0;
    if (!hasBlocks && !hasCreators) return HandOver::AtOnce;

    // Reads and clears the burst mark together, so one burst holds growth back for one pass.
    if (!std::exchange(IceCreamPanel::m_IceCreamBrust, false)) {
        if (hasBlocks) ++IceCream_Interval;
        if (hasCreators) ++IceCreamCreator_Interval;
        const Stage& stage = MatchMgr->m_CSD;
        // Either counter is enough. With intervals of 2 for blocks and 3 for creators, and both
        // present, growth comes on the second pass without a burst.
        if (IceCream_Interval < stage.IceCream_Interval && IceCreamCreator_Interval < stage.IceCreamCreator_Interval) {
            return HandOver::AtOnce;
        }
        Grow();
    }
    // Reached after a burst as well as after growth, so both waits start over together.
    IceCream_Interval = IceCreamCreator_Interval = 0;
    return HandOver::AtOnce;
}

void IceCreamStep::Grow() {
    struct Growth {
        Board* target;
        int defence;
    };
    std::vector<Growth> choices;
    for (const Board* cell : MatchMgr->m_ListBoard) {
        for (const Panel* layer : cell->m_listPanel) {
            const bool isBlock = layer->m_PanelType == PanelType::IceCream_Block;
            // Cells under a cage do not spread, nor do those with no neighbour to take over.
            if ((!isBlock && layer->m_PanelType != PanelType::IceCream_Creator) || cell->IsPanelCage() ||
                !IsCopyPossibleNeighbor(cell)) {
                continue;
            }
            // Each pair of source layer and target is a separate entry, so a cell beside two
            // sources is listed twice. A block passes on its present defence, while a creator
            // gives 1.
            for (Board* target : GetCopyPossibleNeighbor(cell))
                choices.push_back({target, isBlock ? layer->Defence : 1});
        }
    }
    // Act still resets the counters, so a blocked attempt is followed by a full wait.
    if (choices.empty()) return;

    const auto [target, defence] = RulesRandom().Pick(choices);
    // The old piece goes first, so the block takes over a cleared cell.
    target->ItemDestroy();
    Node& block = target->GenPanel(PanelType::IceCream_Block, defence, 0)->GetNode();
    tween::Scale(block.SetLocalScale(0.25f), 1, 0.5f).SetEase(Ease::OutBack);
    // The goal grows with the block's defence: one with defence 3 adds 3.
    MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, defence);
    SoundManager::Instance()->PlayEffect("icecream_grows");
}

bool IceCreamStep::CopyPossible(const Board* board) {
    // Null stands first because a cell at the board's edge lacks some neighbours. The piece's type
    // is read after the burst test has passed.
    return board && board->IsNowItemBrust() && board->m_item->m_ItemType == ItemType::Normal &&
           board->IsPanelDestory() && !board->IsConveyerBeltBoard;
}

bool IceCreamStep::IsCopyPossibleNeighbor(const Board* board) {
    return !GetCopyPossibleNeighbor(board).empty();
}

std::vector<Board*> IceCreamStep::GetCopyPossibleNeighbor(const Board* board) {
    std::vector<Board*> neighbours{board->Top(), board->Bottom(), board->Left(), board->Right()};
    std::erase_if(neighbours, [](const Board* cell) { return !CopyPossible(cell); });
    return neighbours;
}
