/*
 * Turns a number of stages into a parade of animals and places them in one or two rows. SetAnimal
 * clears the old parade, splits the number from the largest kind down, lets CreateObject take the
 * figures from the pool, and finishes with SetPos. A resolution change runs only SetPos again,
 * which keeps the animals but shuffles them anew. The met and announced states and the owned
 * outfits live in PlayerAssetManager, not here.
 */
#include "screens/map/AnimalManager.h"

#include <span>

#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"

namespace {

struct Kind {
    int stages;
    // A pointer to a member, so that the table can be constant while the template is read from the
    // live pool at each call.
    const Template* UIObjectPool::*recipe;
};
// Must follow the order of AnimalType and rise in stages: LargestFor stops at the first kind that
// is too big, and SetAnimal walks the table backwards.
constexpr Kind kKinds[GameAsset::kAnimalKinds] = {
    {1, &UIObjectPool::m_animalLevel1},       {5, &UIObjectPool::m_animalLevel5},
    {10, &UIObjectPool::m_animalLevel10},     {50, &UIObjectPool::m_animalLevel50},
    {100, &UIObjectPool::m_animalLevel100},   {500, &UIObjectPool::m_animalLevel500},
    {1000, &UIObjectPool::m_animalLevel1000},
};

// The kinds' names follow these numbers of the text table.
constexpr int kNameTexts = 500;
constexpr int kOutfitNameTexts = 510;

// Canvas units.
constexpr float kSlot = 60;
constexpr float kMargins = 80;
constexpr float kUpperY = -5;
constexpr float kLowerY = -50;

bool IsKind(int kind) {
    return kind >= 0 && kind < GameAsset::kAnimalKinds;
}

/// Lines the animals up from the row's left end and gives their spacing: a slot in a full row, up to two in an empty
/// one.
float FillRow(Node& row, std::span<const Handle<Animal>> animals, float width, int perRow) {
    // Capped at 1, so the spacing never falls below one slot. With 4 animals and room for 10,
    // fullness is 0.4, the spacing is 0.6 * 60 + 60 = 96, and the centres are at 48, 144, 240 and
    // 336.
    const float fullness = std::min(static_cast<float>(animals.size()) / static_cast<float>(perRow), 1.f);
    const float spacing = (1 - fullness) * kSlot + kSlot;
    row.SetSize(width, kSlot);
    float x = spacing / 2;
    for (const Handle<Animal>& animal : animals) {
        animal->GetNode().SetParent(row);
        animal->GetNode().SetSize(kSlot, kSlot).Anchor(anchor::kTopLeft, {x, -kSlot / 2});
        x += spacing;
    }
    return spacing;
}

}  // namespace

const Template* AnimalManager::TemplateOf(AnimalType animalType) {
    const int kind = static_cast<int>(animalType);
    return IsKind(kind) ? UIObjectPool::Instance()->*kKinds[kind].recipe : nullptr;
}

std::string AnimalManager::NameOf(AnimalType animalType, bool inOutfit) {
    const int kind = static_cast<int>(animalType);
    if (!IsKind(kind)) return {};
    return TableDataManager::Instance()->GetLocalizeText((inOutfit ? kOutfitNameTexts : kNameTexts) + kind);
}

std::optional<AnimalManager::AnimalType> AnimalManager::FirstUnannounced() {
    for (int kind = 0; IsKind(kind); ++kind) {
        if (PlayerAssetManager::Instance()->GetAnimal(kind) == kMet) return AnimalType{kind};
    }
    return std::nullopt;
}

AnimalManager::AnimalType AnimalManager::LargestFor(int stage) {
    // For 234 stages this climbs to Level100, since 500 is too many. For 0 it stays at the first
    // kind.
    int kind = 0;
    while (IsKind(kind + 1) && kKinds[kind + 1].stages <= stage) ++kind;
    return AnimalType{kind};
}

void AnimalManager::OnCreate() {
    if (!m_rectTransform) m_rectTransform = &GetNode();
}

void AnimalManager::OnEnable() {
    GameManager::ResolutionChange.Add(this, [this] { ResolutionChange(); });
}

void AnimalManager::OnDisable() {
    GameManager::ResolutionChange.Remove(this);
}

Routine AnimalManager::co_ResolutionChange() {
    // SetPos measures the node, so the measuring is put off until the frame after the change.
    co_await NextFrame();
    SetPos();
}

void AnimalManager::SetAnimal(int stage) {
    Clear();
    if (stage <= 0) return;
    // 1234 stages give one animal of 1000, two of 100, three of 10 and four of 1. Each kind's
    // number divides the next larger one, which is why taking the largest first yields the fewest
    // animals.
    for (int kind = GameAsset::kAnimalKinds - 1; kind >= 0; --kind) {
        if (const int count = stage / kKinds[kind].stages; count > 0) CreateObject(AnimalType{kind}, count);
        stage %= kKinds[kind].stages;
    }
    SetPos();
}

void AnimalManager::Clear() {
    for (const Handle<Animal>& animal : m_animals) Animal::Release(animal);
    m_animals.clear();
}

void AnimalManager::CreateObject(AnimalType animalType, int count) {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    const int kind = static_cast<int>(animalType);
    // Only the first meeting is written, so a kind that is already announced does not fall back to
    // met.
    if (assets.GetAnimal(kind) == kNotMet) assets.SetAnimal(kind, kMet);

    const bool ownsOutfit = assets.GetAnimalSkin(kind) > 0;
    for (int i = 0; i < count; ++i) {
        Animal* animal = Animal::Take(TemplateOf(animalType), *m_rectTransform);
        if (!animal) return;
        animal->m_isClick = true;
        // Once the outfit is owned, the first animal of the kind is sure to wear it, and a coin
        // flip decides for the others.
        animal->SetSkin(!ownsOutfit || (i > 0 && LooksRandom().CoinFlip()));
        animal->Play(true);
        m_animals.emplace_back(animal);
    }
}

void AnimalManager::SetPos() {
    const int count = static_cast<int>(m_animals.size());
    // Swaps each animal with itself or a later one, which mixes the kinds before they are split
    // into rows.
    for (int i = 0; i < count; ++i) std::swap(m_animals[i], m_animals[LooksRandom().Range(i, count)]);

    const float width = std::round(m_rectTransform->Size().x - kMargins);
    // A width of 640 holds 10 slots of 60. The minimum of 1 keeps FillRow from dividing by zero on
    // a very narrow node.
    const int perRow = std::max(static_cast<int>(width / kSlot), 1);
    const auto upper = std::span(m_animals).first(std::min(count, perRow));
    const auto lower = std::span(m_animals).subspan(upper.size());

    const float upperLength = FillRow(*m_target1, upper, width, perRow) * static_cast<float>(upper.size());
    // Centres the row: 4 animals at a spacing of 96 take 384 of 640, so it starts at 128. A lone
    // row uses the lower height.
    m_target1->SetAnchoredPosition({(width - upperLength) / 2, lower.empty() ? kLowerY : kUpperY});

    const float spacing = FillRow(*m_target2, lower, width, perRow);
    const float room = width - spacing * static_cast<float>(lower.size());
    // An even number is centred, while an odd one ends half a spacing before the right edge. In a
    // width of 640, 3 animals at a spacing of 102 leave 334, so the row starts at 334 - 51 = 283.
    m_target2->SetAnchoredPosition({lower.size() % 2 == 1 ? room - spacing / 2 : room / 2, kLowerY});
}
