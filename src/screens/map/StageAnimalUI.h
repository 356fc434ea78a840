#pragma once

#include "screens/map/AnimalManager.h"

/// Shows one animal whenever its node is shown, drawn from the kinds that go with the stage being played.
class StageAnimalUI final : public Component {
public:
    Node* m_body = nullptr;  ///< Where it stands.
    bool m_isJump = true;
    Vec2 m_localScale{2};

    /// Any kind above the smallest that stands for fewer stages than `stage`; the smallest when there is none.
    static AnimalManager::AnimalType SetAnimal(int stage);
    void SetCharacter();

    void OnEnable() override { SetCharacter(); }

private:
    Handle<Animal> m_animal;
};
