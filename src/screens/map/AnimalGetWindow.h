#pragma once

#include "frame/windows/BaseWindow.h"
#include "screens/map/AnimalManager.h"

/// Shows one animal: to announce a kind that has joined the parade, or to offer its party outfit for coins.
class AnimalGetWindow final : public BackBaseWindow {
public:
    Node* m_back = nullptr;  ///< Where the animal stands.
    Text* m_notice = nullptr;
    Node* m_coin = nullptr;
    Text* m_coinText = nullptr;  ///< The button's caption.
    Node* m_exitBtn = nullptr;

    /// With a price it is an offer, and the button runs `okCall`. Without, the button marks the kind as announced.
    void SetNotice(AnimalManager::AnimalType animalType, bool isSkin, int coin, Action okCall);
    void ButtonClick();
    void ExitClick() { Close(); }

    void OnInit() override {}
    void BackButtonClick() override { Close(); }
    void OnDisable() override;

private:
    AnimalManager::AnimalType m_animalType = AnimalManager::AnimalType::Level1;
    Handle<Animal> m_animal;
    Action m_okCall;
    bool m_isBuy = false;
};
