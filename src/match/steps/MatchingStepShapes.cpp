// Which special piece a match makes, where it appears, and how the match gathers into it.

#include <algorithm>

#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/JellyMon.h"
#include "match/steps/MatchingStep.h"

namespace {

constexpr Vec3 kTowardsViewer{0, 0, -1};
constexpr float kGatherSeconds = 0.15f;
/// Long enough for the gathering to end before the pieces go.
constexpr float kSlowDestroySeconds = 0.5f;

// Decides which pieces visibly travel to the meeting point. The others still belong to the match
// but get no copy.
bool IsGathered(const Board& cell) {
    if (!cell.IsNowItemDrop()) return false;
    const ItemType type = cell.m_item->m_ItemType;
    return type == ItemType::Normal || type == ItemType::JellyBear || type == ItemType::Chameleon;
}

/// Makes the cell's piece burst unseen, and answers a loose copy to show in its stead.
Item* LiftCopy(Board& cell) {
    // The delay must outlast the flights: gathering arrives after 0.15 s, and a morsel in Feed
    // after 0.15 + 0.25 = 0.4 s, both within 0.5 s.
    cell.m_item->SetDestroyTime(kSlowDestroySeconds, false);
    Item* copy = cell.CreateItem(cell.m_item->m_ItemType, cell.m_item->m_Color);
    copy->Copy(cell.m_item);
    copy->GetNode().SetPosition(cell.GetBoardPos() + kTowardsViewer);
    return copy;
}

// Runs when a tween completes, by which time a copy may have gone, so each handle is tested first.
void GiveBack(const std::vector<Handle<Item>>& copies) {
    for (const Handle<Item>& copy : copies) {
        if (copy) copy->Destroy();
    }
}

// The cell must hold a piece; there is no test for null.
bool HoldsJellyMon(const Board* cell) {
    return cell->m_item->m_ItemType == ItemType::JellyMon;
}

}  // namespace

// The sizes leave out the tested cell, so 4 others mean five in a line. On success the sound has
// played, list_x is the whole match and the caller must mark it.
bool MatchingStep::SpecailItemCondition(Board* bd, ItemType type) {
    const auto row = list_x.size();
    const auto column = list_y.size();
    const bool isCrossing = row >= 2 && column >= 2;
    const auto makes = [&](bool hasShape, ItemType piece, const char* sound) {
        if (!hasShape) return false;
        SoundManager::Instance()->PlayEffect(sound);
        SetSpecailItem(bd, piece);
        return true;
    };

    switch (type) {
        case ItemType::Rainbow: return makes(row >= 4 || column >= 4, ItemType::Rainbow, "5m");
        // IsCorner reads the ends of both lists, so isCrossing has to be tested first to rule out
        // empty ones.
        case ItemType::Bomb: return makes(isCrossing && IsCorner(*bd), ItemType::Bomb, "tm");
        // Takes the crossings that are no corner, because Bomb has already been tried on all the
        // cells.
        case ItemType::Line_C: return makes(isCrossing, ItemType::Line_C, "tm");
        // A line piece fires across the run that made it.
        case ItemType::Line_Y: return makes(column >= 3, ItemType::Line_X, "4m");
        case ItemType::Line_X: return makes(row >= 3, ItemType::Line_Y, "4m");
        case ItemType::Butterfly:
            // Joined before the test. If the square is incomplete this does no harm, as the caller
            // requests the lists again for the next cell.
            list_x.insert(list_x.end(), list_2x2.begin(), list_2x2.end());
            return makes(list_2x2.size() == 3, ItemType::Butterfly, "4m");
        case ItemType::Normal:
            // Two others make three in a line. Longer runs have been taken by the shapes tried
            // earlier.
            if (row != 2 && column != 2) return false;
            bd->m_NextItemType = ItemType::None;
            JoinMatch(bd);
            SetSpecialEffect(nullptr);
            return true;
        default: return false;
    }
}

// With the cell at x = 3, a row at 4 and 5 gives false and false, so it lies on one side. A row at
// 2 and 4 gives true and false, so it passes through and the cell is no corner. Neither list may
// be empty.
bool MatchingStep::IsCorner(const Board& bd) const {
    // Each list holds one side and then the other, so its ends tell whether it reaches both ways.
    return (list_x.front()->X() < bd.X()) == (list_x.back()->X() < bd.X()) &&
           (list_y.front()->Y() < bd.Y()) == (list_y.back()->Y() < bd.Y());
}

void MatchingStep::JoinMatch(Board* bd) {
    list_x.push_back(bd);
    list_x.insert(list_x.end(), list_y.begin(), list_y.end());
}

void MatchingStep::SetSpecailItem(Board* bd, ItemType type) {
    // Must come first, since both the effect and the choice of receiver read the whole match from
    // list_x.
    JoinMatch(bd);
    SetSpecialEffect(bd);
    if (Board* receiver = FindReceiver(bd)) receiver->m_NextItemType = type;
}

Board* MatchingStep::FindReceiver(Board* bd) const {
    // A caged piece matches, but only its cage breaks.
    const auto bursts = [](const Board* cell) { return cell->IsItemBrust() && cell->IsPanelItemBrust(); };
    // The tested cell is preferred, so the special piece appears where the runs meet. Otherwise
    // the first bursting cell in list order takes it.
    if (bursts(bd) && !bd->IsItemHaveNextItem()) return bd;
    const auto other = std::ranges::find_if(list_x, bursts);
    return other == list_x.end() ? nullptr : *other;
}

void MatchingStep::SetSpecialEffect(Board* bd) {
    // Asked before the test for null, so that a plain match feeds a monster as well.
    if (JellyMon* monster = FindEater()) return Feed(*monster, bd);
    if (!bd) return;
    EffectManager* effects = EffectManager::Instance();
    for (const Board* cell : list_x) effects->ItemSpecialEffect(cell->m_item->GetNode().Position());

    const Vec3 meetingPoint = bd->m_item->GetNode().Position() + kTowardsViewer;
    const Tween gathering = tween::Sequence(MatchMgr->GetNode());
    std::vector<Handle<Item>> copies;
    for (Board* cell : list_x) {
        if (!IsGathered(*cell)) continue;
        copies.emplace_back(LiftCopy(*cell));
        gathering.Insert(0, tween::Move(copies.back()->GetNode(), meetingPoint, kGatherSeconds).SetEase(Ease::InQuad));
    }
    // The copies wait 0.1 s at the meeting point, so they are destroyed 0.25 s after the start.
    // The lambda owns the handles, because this method has long returned by then.
    gathering.AppendInterval(0.1f).OnComplete([effects, bd, copies = std::move(copies)] {
        effects->ItemChangeEffect(bd->GetBoardPos());
        GiveBack(copies);
    });
}

JellyMon* MatchingStep::FindEater() const {
    const auto first = std::ranges::find_if(list_x, HoldsJellyMon);
    // The cast relies on HoldsJellyMon having checked the piece type.
    auto* monster = first == list_x.end() ? nullptr : static_cast<JellyMon*>((*first)->m_item);
    return monster && !monster->m_IsFull() ? monster : nullptr;
}

// Counts one bite for each piece that can drop and is no monster itself. A monster matched with
// two such pieces eats twice.
void MatchingStep::Feed(JellyMon& monster, Board* bd) {
    EffectManager* effects = EffectManager::Instance();
    // The list includes the tested cell, so a plain match of three goes without this effect.
    if (list_x.size() > 3) {
        for (const Board* cell : list_x) effects->ItemSpecialEffect(cell->m_item->GetNode().Position());
    }
    monster.Animation_play();
    SetJellyMonCheck();

    const Vec3 mouth = monster.GetNode().Position();
    const Tween meal = tween::Sequence(MatchMgr->GetNode());
    std::vector<Handle<Item>> copies;
    for (Board* cell : list_x) {
        if (!cell->IsNowItemDrop() || HoldsJellyMon(cell)) continue;
        monster.EatCount();
        Node& morsel = copies.emplace_back(LiftCopy(*cell))->GetNode();
        // All morsels share the same absolute times: they swell until 0.1 s, set off at 0.15 s,
        // have shrunk by 0.3 s and arrive at 0.4 s.
        meal.Insert(0, tween::Scale(morsel, 1.5f, 0.1f))
            .Insert(0.15f, tween::Move(morsel, mouth, 0.25f).SetEase(Ease::InQuad))
            .Insert(0.15f, tween::Scale(morsel, 0.5f, 0.15f));
    }
    meal.AppendInterval(0.1f);
    // A plain match passes null and skips this. Otherwise the change effect shows at the
    // receiver's cell, which need not be the tested one.
    if (const Board* receiver = bd ? FindReceiver(bd) : nullptr) {
        meal.AppendCallback([effects, receiver] { effects->ItemChangeEffect(receiver->GetBoardPos()); });
        meal.AppendInterval(0.1f);
    }
    meal.OnComplete([copies = std::move(copies)] { GiveBack(copies); });
}

void MatchingStep::SetJellyMonCheck() {
    // Two monsters matched with an ordinary piece keep their colours.
    if (std::ranges::count_if(list_x, HoldsJellyMon) < 3) return;
    for (Board* cell : list_x) {
        if (HoldsJellyMon(cell)) cell->m_item->SetColorRandomOther();
    }
}
