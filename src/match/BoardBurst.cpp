#include <algorithm>
#include <memory>
#include <ranges>

#include "frame/Numbers.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"

namespace {

/// Seconds after a hit until the layer takes another, and from then until it reports to the missions.
constexpr float kLayerRecovery = 0.15f;
constexpr float kLayerReportDelay = 0.1f;

}  // namespace

// The piece

void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore) {
    if (rangebrust && delay > 0) {
        CallAfter(delay, [=, this] { StartRoutine(Co_Brust(0, sound, comboscore)); });
    } else {
        StartRoutine(Co_Brust(delay, sound, comboscore));
    }
}

Routine Board::Co_Brust(float delay, bool sound, bool comboscore) {
    if (!IsNowItemBrust()) {
        IsPanelBrusting = true;
        if (delay > 0) co_await Seconds(delay);
        IsPanelBrusting = false;
        PanelBrust(nullptr);
        // The piece stays: a jelly monster that a match fed, or one that a butterfly landed on. It may still make a
        // match that passed it by meanwhile.
        IsMatchingCheck = true;
        co_return;
    }

    BeginItemBrust();
    if (delay > 0) co_await Seconds(delay);
    if (!IsItemBrust()) {
        // The piece went during the delay, and nothing that would ever complete a burst has taken its place.
        IsItemBrusting = m_ItemScoreDelay = false;
        m_NextItemType = ItemType::None;
        ResumeMatching();
        co_return;
    }
    m_item->m_BrustSound = sound;
    m_item->Brust(ItemCompletion(comboscore, true));
}

void Board::CombineBrust(ItemType combinetype, Board* partner) {
    if (IsItemBrusting || !m_item) return;
    BeginItemBrust();
    // Until the combination has used it, nothing may take the partner away: not even a fall into a cell that a
    // booster's hit below it has emptied while another ability let the board move on.
    if (partner) {
        partner->IsCombinePartner = true;
        m_CombinePartner = partner;
    }
    m_item->CombineBrust(combinetype, ItemCompletion(false, true));
}

void Board::AroundBrust() {
    for (Board* neighbour : {Top(), Bottom(), Left(), Right()}) {
        if (!neighbour) continue;
        if (neighbour->IsItemArountBrust() && neighbour->IsNowItemBrust()) {
            neighbour->BeginItemBrust();
            neighbour->m_item->Brust(neighbour->ItemCompletion(false, false));
        } else if (neighbour->IsPanelArountBrust()) {
            neighbour->PanelBrust(this);
        }
    }
}

void Board::BeginItemBrust() {
    IsItemBrusting = true;
    m_ItemScoreDelay = true;
    ShowSore_Init(this, m_item->m_Color);
}

Action Board::ItemCompletion(bool comboscore, bool hitsLayer) {
    return [cell = Handle(this), comboscore, hitsLayer] {
        if (!cell) return;
        if (cell->m_item)
            cell->m_BrustScore = SaturatingAdd(cell->m_BrustScore, cell->m_item->GetDestoryScore(comboscore));
        cell->m_ItemScoreDelay = false;
        if (hitsLayer) cell->PanelBrust(nullptr);
        cell->StartRoutine(cell->Co_ItemBrustComplete());
    };
}

Routine Board::Co_ItemBrustComplete() {
    if (Board* partner = std::exchange(m_CombinePartner, nullptr)) partner->IsCombinePartner = false;
    // A piece that a neighbour's burst can set off does not pass the burst on.
    if (m_item && m_item->m_BrustArround && !m_item->ArountBrust) AroundBrust();

    if (!m_item) {
        LeaveNextItem(ColorType::Rnd);
    } else if (const ColorType color = m_item->m_Color;
               m_item->m_ItemType == ItemType::Mystery && m_NextItemType == ItemType::None) {
        co_await Seconds(m_item->m_ItemDestoryTime);
        MysteryChange(color);
        IsMatchingCheck = true;
    } else {
        m_item->SetVisible(false);
        co_await Seconds(m_item->m_ItemDestoryTime);
        if (m_item) m_item->MissionApply();
        LeaveNextItem(color);
    }
    ResumeMatching();
    IsItemBrusting = false;
}

void Board::LeaveNextItem(ColorType color) {
    const ItemType next = std::exchange(m_NextItemType, ItemType::None);
    if (next == ItemType::None) {
        ItemDestroy();
    } else if (next == ItemType::Rainbow) {
        GenItem(next, ColorType::None, false, true, false);
    } else if (next <= ItemType::Bomb) {
        GenItem(next, color, false, true, false);
        IsMatchingCheck = true;
    } else if (next == ItemType::JellyMon) {
        IsDropAnim = true;  // the burst piece must not fall away before the monster has replaced it
    }
    // Any other type was left by an ability, which replaces the piece itself.
}

void Board::ResumeMatching() {
    if (m_matchMgr->m_StepType != StepType::Matching) m_matchMgr->SetStep(StepType::Matching);
}

void Board::Take() {
    if (!IsItemBrusting && m_item) StartRoutine(Co_Take());
}

Routine Board::Co_Take() {
    IsItemBrusting = true;
    // The piece takes its time on a routine of its own, which would end with it; so the cell watches both.
    const Handle<Item> piece = m_item;
    const auto isDone = std::make_shared<bool>(false);
    piece->Take([isDone] { *isDone = true; });
    while (piece && !*isDone) co_await NextFrame();

    if (piece) {
        piece->SetVisible(false);
        piece->MissionApply();
        m_matchMgr->ScoreTextShow(piece->GetDestoryScore(false), this, piece->m_Color);
        co_await Seconds(piece->m_ItemDestoryTime);
        ItemDestroy();
    }
    IsItemBrusting = false;
}

// The layers

void Board::PanelBrust(Board* arroundRoot) {
    if (IsPanelBrusting) return;
    const auto fromTop = m_listPanel | std::views::reverse;
    const auto chosen = std::ranges::find_if(fromTop, [arroundRoot](const Panel* layer) {
        return layer->m_PanelType != PanelType::Jam && (!arroundRoot || layer->ArountBrust);
    });
    if (chosen == fromTop.end()) return;
    Panel* layer = *chosen;
    if (!layer->PanelBrust || layer->Defence < 1) return;
    // An obstacle piece shields what lies under it, but not the cage around it.
    if (layer->m_PanelType > PanelType{} && IsItemArountBrust()) return;

    ++PanelBrustingCount;
    IsPanelBrusting = true;
    m_PanelScoreDelay = true;
    ShowSore_Init(this, ColorType::None);
    layer->Brust(arroundRoot, [cell = Handle(this)](bool isbrust, Panel* panel) {
        if (!cell) return;
        cell->m_PanelScoreDelay = false;
        if (isbrust) {
            cell->m_BrustScore = SaturatingAdd(cell->m_BrustScore, panel->DestoryScore);
            cell->StartRoutine(cell->Co_PanelBrustComplete(panel, panel->Defence == 0));
        } else {
            cell->IsPanelBrusting = false;
            --cell->PanelBrustingCount;
        }
    });
}

Routine Board::Co_PanelBrustComplete(Handle<Panel> panel, bool destroy) {
    if (destroy) panel->SetVisible(false);
    co_await Seconds(kLayerRecovery);
    IsPanelBrusting = false;
    co_await Seconds(kLayerReportDelay);

    // Something else may have removed the layer meanwhile, as the last stele does with every cover.
    if (panel) panel->MissionApply();
    if (panel && destroy) PanelDestroy(panel.Get());
    IsMatchingCheck = true;
    --PanelBrustingCount;
    ResumeMatching();
}

// The score

void Board::ShowSore_Init(Board* db, ColorType color) {
    if (!m_ScoreShowing) StartRoutine(Co_ShowScore(db, color));
}

Routine Board::Co_ShowScore(Board* db, ColorType color) {
    m_ScoreShowing = true;
    while (m_ItemScoreDelay || m_PanelScoreDelay) co_await NextFrame();
    if (m_BrustScore > 0) m_matchMgr->ScoreTextShow(m_BrustScore, db, color);
    m_BrustScore = 0;
    m_ScoreShowing = false;
}
