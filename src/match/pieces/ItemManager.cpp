/*
 * Creates pieces from templates and decides when the refill may add one of six special families.
 * One set of helpers serves them all, reaching each family's stage limits and counters through
 * member pointers. A granted spawn is counted at once, and the next counted move clears that count
 * and starts the interval again. `Init` must run at the start of a stage, after `OnCreate` has
 * stored the match manager that the checks and the piece creation use.
 */
#include "match/pieces/ItemManager.h"

#include <algorithm>

#include "frame/ObjectPool.h"
#include "frame/data/DataManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/ChameleonItem.h"
#include "match/pieces/DonutItem.h"
#include "match/pieces/KeyItem.h"
#include "match/pieces/MysteryItem.h"
#include "match/pieces/SpiralItem.h"
#include "match/pieces/TimeBombItem.h"

namespace {

/// A family of pieces that the refill sprinkles in: where its budget stands in the stage, and its counters in the
/// factory.
struct Family {
    std::vector<bool> Stage::*columns, Stage::*rows;
    int Stage::*minExist, Stage::*maxExist, Stage::*interval, Stage::*perMove;
    int ItemManager::*moves, ItemManager::*spawned;
    bool ItemManager::*hasSpawned;
    // A reference to the family's own counter, so each check sees the number at that moment.
    const int& live;
    bool spawnsInBonusTime;
};

// The fields of the six families differ only in their prefix.
#define FAMILY(Name, spawnsInBonusTime)                                                                        \
    Family {                                                                                                   \
        &Stage::Name##SpawnLine, &Stage::Name##SpawnLineY, &Stage::Name##_MinExist, &Stage::Name##_MaxExist,   \
            &Stage::Name##_Interval, &Stage::Name##_SpawnCnt, &ItemManager::Name##_Interval,                   \
            &ItemManager::Name##_SpawnCnt, &ItemManager::Name##_Create, Name##Item::m_Count, spawnsInBonusTime \
    }
constexpr Family kSpiral = FAMILY(Spiral, true);
constexpr Family kDonut = FAMILY(Donut, true);
constexpr Family kTimeBomb = FAMILY(TimeBomb, false);
constexpr Family kMystery = FAMILY(Mystery, false);
constexpr Family kChameleon = FAMILY(Chameleon, false);
constexpr Family kKey = FAMILY(Key, false);
#undef FAMILY

// Answers and books the spawn in one go, so asking twice can use up two spawns. With a minimum of
// 2, a maximum of 5 and 1 per move, a family with 1 live piece may spawn again after its first;
// with 2 live it waits for the next move, and with 5 it is refused.
bool TrySpawn(ItemManager& factory, const Family& family, const Board& cell, bool needsSpawnLine) {
    const Stage& stage = *cell.m_stage;
    if (needsSpawnLine && !cell.IsOnSpawnLine(stage.*family.columns, stage.*family.rows)) return false;
    if (family.live >= stage.*family.maxExist || factory.*family.moves < stage.*family.interval) return false;
    // Below its minimum a family may exceed what it is allowed in one move.
    if (family.live >= stage.*family.minExist && factory.*family.spawned >= stage.*family.perMove) return false;
    if (!family.spawnsInBonusTime && factory.MatchMgr->m_MatchState == MatchState::BonusTime) return false;

    // Reached only when no check has refused, so a refusal leaves the counters alone. `moves`
    // stays as it is, which lets the same refill spawn more of the family.
    factory.*family.hasSpawned = true;
    ++(factory.*family.spawned);
    return true;
}

void Reset(ItemManager& factory, const Family& family) {
    factory.*family.moves = 0;
    factory.*family.spawned = 0;
    factory.*family.hasSpawned = false;
}

// The reset waits for the next move instead of happening at the spawn. With an interval of 3, the
// moves after a spawn count 1, 2, 3, and the third opens the family again.
void CountMove(ItemManager& factory, const Family& family) {
    if (factory.*family.hasSpawned) Reset(factory, family);
    ++(factory.*family.moves);
}

}  // namespace

void ItemManager::OnCreate() {
    MatchMgr = MatchManager::Instance();
}

void ItemManager::Init() {
    for (const Family& family : {kSpiral, kDonut, kTimeBomb, kMystery, kChameleon, kKey}) Reset(*this, family);

    // Kept from stage to stage; a load that gave nothing is tried again at the next `Init`.
    if (!m_MysteryData) {
        m_MysteryData = DataManager::LoadMysteryData();
        if (m_MysteryData) m_MysteryData->InitTotal();
    }
    if (!m_S_TreeData) {
        m_S_TreeData = DataManager::LoadSTreeData();
        if (m_S_TreeData) m_S_TreeData->InitTotal();
    }
}

Item* ItemManager::CreateItem(ItemType type) {
    // The first row of a type wins if the list holds it twice.
    const auto row = std::ranges::find(List_Item, type, &ItemObj::m_ItemType);
    if (row == List_Item.end()) return nullptr;
    return ObjectPool::Instance()->GetObject<Item>(row->m_ItemObj, *MatchMgr->m_gameField);
}

Color ItemManager::GetColor(ColorType color) const {
    if (color == ColorType::None) return LooksRandom().Pick(m_itemColor);
    if (color < ColorType::RED || color > ColorType::ORANGE) return engine::kWhite;
    // The list begins at `RED`, so the enum value less one is the index, and it needs an entry for
    // each colour up to `ORANGE`.
    return m_itemColor[static_cast<int>(color) - 1];
}

bool ItemManager::IsCreateSpiral(const Board* bd, bool istop) {
    return TrySpawn(*this, kSpiral, *bd, istop);
}

// The fixed `true` binds this family to the spawn lines wherever the request comes from.
bool ItemManager::IsCreateDonut(const Board* bd) {
    return TrySpawn(*this, kDonut, *bd, true);
}

bool ItemManager::IsCreateTimeBomb(const Board* bd, bool istop) {
    return TrySpawn(*this, kTimeBomb, *bd, istop);
}

bool ItemManager::IsCreateMystery(const Board* bd) {
    return TrySpawn(*this, kMystery, *bd, true);
}

bool ItemManager::IsCreateChameleon(const Board* bd) {
    return TrySpawn(*this, kChameleon, *bd, true);
}

bool ItemManager::IsCreateKey(const Board* bd, bool istop) {
    // The panel test stands first: without a bottle panel `TrySpawn` does not run, so no spawn is
    // booked.
    return !Board::ListBottlePanel.empty() && TrySpawn(*this, kKey, *bd, istop);
}

void ItemManager::Donut_IntervalApply() {
    CountMove(*this, kDonut);
}

void ItemManager::Spiral_IntervalApply() {
    CountMove(*this, kSpiral);
}

void ItemManager::TimeBomb_IntervalApply() {
    CountMove(*this, kTimeBomb);
}

void ItemManager::Mystery_IntervalApply() {
    CountMove(*this, kMystery);
}

void ItemManager::Chameleon_IntervalApply() {
    CountMove(*this, kChameleon);
}

void ItemManager::Key_IntervalApply() {
    CountMove(*this, kKey);
}
