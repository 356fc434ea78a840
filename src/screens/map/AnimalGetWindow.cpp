/*
 * Fills one window for two uses, told apart by the price. SetNotice swaps the animal and sets the
 * texts, ButtonClick either runs the offer's action or saves the kind as announced, and OnDisable
 * returns the figure to the pool.
 */
#include "screens/map/AnimalGetWindow.h"

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"

namespace {

constexpr int kOkText = 10;
constexpr int kNewAnimalText = 547;
constexpr int kOfferText = 549;

}  // namespace

void AnimalGetWindow::SetNotice(AnimalManager::AnimalType animalType, bool isSkin, int coin, Action okCall) {
    m_animalType = animalType;
    m_okCall = std::move(okCall);
    m_isBuy = coin > 0;

    Animal::Release(m_animal);
    m_animal = Animal::Take(AnimalManager::TemplateOf(animalType), *m_back);
    if (m_animal) {
        // SetSkin takes true for the plain look, hence the negation.
        m_animal->SetSkin(!isSkin);
        m_animal->Play(false);
    }

    const TableDataManager& texts = *TableDataManager::Instance();
    m_notice->SetText(texts.GetLocalizeText(m_isBuy ? kOfferText : kNewAnimalText, AnimalManager::NameOf(animalType)));
    m_coinText->SetText(m_isBuy ? WithThousandsSeparators(coin) : texts.GetLocalizeText(kOkText));
    m_coin->SetActive(m_isBuy);
    m_exitBtn->SetActive(m_isBuy);
}

void AnimalGetWindow::ButtonClick() {
    if (m_isBuy) {
        RunOnce(m_okCall);
    } else if (m_animal) {
        // Needs a figure on show: if there was no template, the kind stays met, and
        // FirstUnannounced will return it again.
        PlayerAssetManager::Instance()->SetAnimal(static_cast<int>(m_animalType), AnimalManager::kAnnounced);
        GameManager::Instance()->m_GameData.SaveData();
    }
    Close();
}

void AnimalGetWindow::OnDisable() {
    // The close action may open this window again, with another animal.
    const Handle<Animal> shown = m_animal;
    BackBaseWindow::OnDisable();
    // If the close action called SetNotice, the old figure has already been released; the handle
    // is then null and this does nothing.
    Animal::Release(shown);
}
