/*
 * Fills the rows of the animal collection and sells the party outfits. The window gives each row
 * its kind and template, and the row takes one figure per skin from the pool and keeps the handles
 * until Clear. A purchase runs from OnClickBuy through AnimalGetWindow, whose button calls back
 * into Buy.
 */
#include "screens/map/AnimalListWindow.h"

#include <optional>

#include "engine/text/Text.h"
#include "frame/Numbers.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/ButtonControl.h"
#include "frame/windows/WindowManager.h"
#include "screens/map/AnimalGetWindow.h"

using AnimalType = AnimalManager::AnimalType;

namespace {

/// What the covers say follows this number of the text table.
constexpr int kCoverTexts = 530;

/// Nothing when the table offers no outfit for that kind.
std::optional<int> OutfitPrice(int kind) {
    const auto& skins = TableDataManager::Instance()->m_AnimalSkin;
    const auto row = skins.find(kind);
    return row == skins.end() ? std::nullopt : std::optional(row->second.price);
}

}  // namespace

void AnimalList::SetAnimal(AnimalType animalType, const Template* recipe) {
    Clear();
    m_animalType = static_cast<int>(animalType);
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    const bool isMet = assets.GetAnimal(m_animalType) > AnimalManager::kNotMet;

    // Slot 0 is the plain skin and later slots show the outfit. The covers and names are read by
    // the same index, so those lists must be at least as long as m_skin.
    for (std::size_t slot = 0; slot < m_skin.size(); ++slot) {
        m_cover[slot]->SetActive(!isMet);
        // Kind 0 reads text 530 and kind 6 reads text 536.
        m_coverName[slot]->SetText(TableDataManager::Instance()->GetLocalizeText(kCoverTexts + m_animalType));
        m_name[slot]->SetText(AnimalManager::NameOf(animalType, slot > 0));

        Animal* animal = Animal::Take(recipe, *m_skin[slot]);
        if (!animal) continue;
        // Becoming the first sibling puts the figure behind the slot's other children.
        animal->GetNode().SetAnchoredPosition({0, -60}).SetLocalScale(0.8f).SetSiblingIndex(0);
        animal->SetSkin(slot == 0);
        animal->Play(true);
        m_object.emplace_back(animal);
    }

    const std::optional<int> price = OutfitPrice(m_animalType);
    // Three conditions must hold: the table has a price, the kind has been met, and the outfit is
    // not owned yet.
    const bool isOnOffer = price && isMet && assets.GetAnimalSkin(m_animalType) <= 0;
    m_coin->SetText(WithThousandsSeparators(price.value_or(0)));
    m_buyBtn->GetNode().SetActive(isOnOffer);
    if (isOnOffer) m_buyBtn->BtnDisableSet(assets.IsCoin(*price));
}

void AnimalList::OnClickBuy() {
    const std::optional<int> price = OutfitPrice(m_animalType);
    if (!price) return;
    if (auto* offer = WindowManager::Instance()->Open<AnimalGetWindow>(WindowIds::animal_get_window)) {
        // The price must be above 0, as SetNotice takes 0 for an announcement and would not run
        // the action. The action holds `this`, so the row must outlive the offer.
        offer->SetNotice(AnimalType{m_animalType}, true, *price, [this, price] { Buy(*price); });
    }
}

void AnimalList::Buy(int price) {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    // Asked again here because the offer can be opened without enough coins, and the balance may
    // have changed since.
    if (!assets.IsCoin(price)) return;
    SoundManager::Instance()->PlayEffect("buy");
    assets.SetAnimalSkin(m_animalType);
    assets.SubCoin(price, true);
    m_buyBtn->GetNode().SetActive(false);
}

void AnimalList::Clear() {
    for (const Handle<Animal>& animal : m_object) Animal::Release(animal);
    m_object.clear();
}

void AnimalListWindow::OnInit() {
    for (int kind = 0; kind < std::ssize(m_animalList); ++kind) {
        const Template* recipe = AnimalManager::TemplateOf(AnimalType{kind});
        // A row whose kind has no template is left as it was built.
        if (recipe) m_animalList[kind]->SetAnimal(AnimalType{kind}, recipe);
    }
}
