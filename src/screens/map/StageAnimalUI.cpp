/*
 * Swaps the shown animal for a newly drawn one: the stage limits which kinds can come up, and the
 * kind then decides the size and whether a skin is tossed for.
 */
#include "screens/map/StageAnimalUI.h"

#include "frame/save/PlayerAssetManager.h"
#include "screens/map/StageItemManager.h"

using AnimalType = AnimalManager::AnimalType;

AnimalType StageAnimalUI::SetAnimal(int stage) {
    constexpr int kBandEnds[] = {5, 10, 50, 100, 500, 1000};
    // Counts the bands the stage has strictly passed: stage 60 is beyond 5, 10 and 50, which gives
    // 3, while stage 5 passes none and gets Level1.
    const auto candidates =
        static_cast<int>(std::ranges::count_if(kBandEnds, [stage](int end) { return stage > end; }));
    return candidates == 0 ? AnimalType::Level1 : AnimalType{1 + LooksRandom().Range(0, candidates)};
}

void StageAnimalUI::SetCharacter() {
    Animal::Release(m_animal);
    const AnimalType kind = SetAnimal(StageItemManager::Instance()->NowPlayStage);
    m_animal = Animal::Take(AnimalManager::TemplateOf(kind), *m_body);
    if (!m_animal) return;

    m_animal->GetNode().SetLocalScale(m_localScale * (kind == AnimalType::Level1000 ? 0.8f : 1.f));
    if (PlayerAssetManager::Instance()->GetAnimalSkin(static_cast<int>(kind)) > 0) {
        m_animal->SetSkin(LooksRandom().CoinFlip());
    }
    if (m_isJump) {
        m_animal->PlayJump();
    } else {
        m_animal->Play(false);
    }
}
