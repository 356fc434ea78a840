/*
 * Plays the rainbow's combinations. With a special piece, chains of lightning hop over the pieces
 * of the partner's colour and convert them to its type; then all are burst in turn while the
 * partner fires from the centre. Two rainbows instead clear the board ring by ring. SpecialEffect
 * stays true throughout both. Waits separate the steps, so pieces are held by handle and cells are
 * checked again before use.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Shares.h"
#include "abilities/SwappedPair.h"
#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/RainbowItem.h"

/// What the chains of lightning of one combination share.
struct AbilityManager::Conversion {
    ItemType type;  ///< `Line_X` stands for both kinds of line.
    // Its jam, looked up as each bolt lands, decides whether converted cells get jam.
    const Board* centre;
    /// The converted pieces have been lit. Chains that are still hopping end, and their last bolts change nothing.
    bool isOver = false;
};

namespace {

constexpr int kHopsInAChain = 10;
constexpr int kMostChains = 5;
constexpr float kFuseStep = 0.05f;  // seconds between the bursts of two converted pieces
constexpr int kWipeRings = 8;       // enough to reach every cell from anywhere

bool IsConvertible(ItemType piece, ItemType type) {
    // Line_X also accepts existing columns, as it stands for both kinds of line.
    return piece == ItemType::Normal || piece == type || (piece == ItemType::Line_Y && type == ItemType::Line_X);
}

void Hold(Board& cell, bool held) {
    // IsPanelBrusting is left alone, so a layer on a held cell can still be burst.
    cell.IsItemBrusting = cell.IsDropAnim = held;
}

}  // namespace

void AbilityManager::Ability_RainbowButterfly(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly, std::move(complete)));
}

void AbilityManager::Ability_RainbowLine(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_RainbowCross(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_RainbowBomb(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb, std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type, Action complete) {
    m_MatchMgr->SpecialEffect = true;
    const SwappedPair pair;
    const SwappedPiece& partner = pair.PartnerOf(pair.In(board));
    Board* centre = &pair.Centre();
    const Handle rainbow(dynamic_cast<RainbowItem*>(board->m_item));
    SoundManager::Instance()->PlayEffect("ch_2");
    StartRainBowEffect(rainbow.Get());
    co_await Seconds(0.4f);

    std::vector<Board*> trackingBoards;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        // The partner is left out because it fires separately. CanStrike is tested last and must
        // hold only for cells with a piece, as the next line reads it.
        if (cell == partner.cell || cell->IsItemBrusting || !CanStrike(*cell, partner.color)) continue;
        if (IsConvertible(cell->m_item->m_ItemType, type)) trackingBoards.push_back(cell);
    }
    // Random order makes the chains hop all over the board instead of row by row.
    ShuffleList(trackingBoards);
    const auto conversion = std::make_shared<Conversion>(type, centre);
    // Only the chain started last is waited for. Others may still be running afterwards, and
    // isOver ends them. With no targets the handle stays empty.
    engine::RoutineHandle lastChain;
    for (std::vector<Board*>& chain : SplitIntoShares(trackingBoards, kHopsInAChain, kMostChains)) {
        lastChain = StartRoutine(RainbowChangeEffectVisit(std::move(chain), centre, conversion));
    }
    while (lastChain.IsRunning()) co_await NextFrame();
    co_await Seconds(0.7f);

    // Must be set before the bursts below, or a late bolt would put a new piece into a cell that
    // is being burst.
    conversion->isOver = true;
    Action firePartner;
    // If the partner is gone or already bursting, the action stays empty and nothing is fired for
    // it.
    if (partner.item && !partner.cell->IsItemBrusting) {
        // Keeps the piece in its cell until FirePartner lets go of it.
        Hold(*partner.cell, true);
        firePartner = [this, partner, centre] { FirePartner(partner, centre); };
    }
    EndRainBowEffect(rainbow.Get(), std::move(firePartner));
    int lit = 0;
    for (Board* cell : trackingBoards) {
        // Cells that no bolt reached are burst as well. The count rises only for cells that still
        // have a piece: delays run 0.05, 0.10, 0.15 s, so with 20 pieces the last gets 1 s, well
        // after completion is reported.
        if (cell->m_item) cell->Brust(false, ++lit * kFuseStep, true, false);
    }
    co_await Seconds(0.2f);

    complete();
    m_MatchMgr->SpecialEffect = false;
}

Routine AbilityManager::RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard,
                                                 std::shared_ptr<const Conversion> conversion) {
    // The landing of any of the chain's bolts lets it go on, and bolts may outlast the chain.
    const auto running = std::make_shared<bool>();
    Board* previous = startBoard;
    for (Board* cell : targetBoards) {
        if (conversion->isOver) co_return;
        Bolt(previous->GetNode(), cell->GetNode(), 0.4f, [running, cell, conversion] {
            *running = false;
            RainbowChangeEffectArrived(cell, *conversion);
        });
        SoundManager::Instance()->PlayEffect("lightning");
        previous = cell;

        *running = RulesRandom().CoinFlip();
        // True waits for a bolt to land, false goes on after a single frame, so hops come at an
        // uneven pace. Testing at the end guarantees that frame in both cases.
        do {
            co_await NextFrame();
        } while (*running);
    }
}

void AbilityManager::RainbowChangeEffectArrived(Board* targetBoard, const Conversion& conversion) {
    // The cell may have been emptied or begun to burst while the bolt was in the air.
    if (conversion.isOver || !targetBoard->m_item || targetBoard->IsItemBrusting) return;
    // The coin is tossed only for lines, so other types draw no number from the rules' random
    // source here.
    const bool isColumn = conversion.type == ItemType::Line_X && !RulesRandom().CoinFlip();
    targetBoard->GenItem(isColumn ? ItemType::Line_Y : conversion.type, targetBoard->m_item->m_Color, false, false,
                         true);
    if (conversion.centre->IsJamBoard) targetBoard->JamPanelCreate(0);
}

void AbilityManager::FirePartner(const SwappedPiece& partner, Board* centre) {
    // For a bomb this is the completion action: the piece stays to blink and is removed at the
    // blast. Otherwise it runs at the end of this method.
    const auto remove = [cell = partner.cell] {
        Hold(*cell, false);
        cell->ItemDestroy();
    };
    partner.cell->Brust(false, 0, true, true);  // the cell is held, so this reaches only its layer
    if (partner.type == ItemType::Bomb) return Ability_Bomb(centre, partner.item.Get(), 1, true, remove);

    if (partner.type == ItemType::Butterfly) Ability_Butterfly(centre, partner.color, ItemType::None, ColorType::None);
    // Does nothing for a butterfly, which was launched just above.
    FireLine(partner.type, centre, partner.color);
    remove();
}

void AbilityManager::Ability_RainbowRainbow(Board* /*board*/, Action complete) {
    StartRoutine(Co_Ability_RainbowRainbow(std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Action complete) {
    m_MatchMgr->SpecialEffect = true;
    const SwappedPair pair;
    Board& centre = pair.Centre();
    StartCombineEffect(pair.a.item.Get(), pair.b.item.Get(), 2.5f, 1.2f, 2);
    Blink(pair.a.item.Get(), 0.8f);
    Blink(pair.b.item.Get(), 0.8f);
    co_await Seconds(0.5f);

    EndCombineEffect(pair.a.item.Get(), pair.b.item.Get());
    co_await Seconds(0.3f);

    Boom(0.3f);
    m_EffectMgr->RainbowBigBrustEffect(centre.GetBoardPos());
    co_await Seconds(0.1f);

    m_EffectMgr->SmokeEffect(centre.GetBoardPos());
    // Completion is reported before the wipe, but SpecialEffect is cleared only once the last ring
    // is through.
    RunOnce(complete);
    pair.b.Consume();
    co_await BurstRings(&centre, kWipeRings);

    m_MatchMgr->SpecialEffect = false;
}
