#pragma once

#include <vector>

#include "frame/windows/BaseWindow.h"
#include "screens/map/AnimalManager.h"

class ButtonControl;

/// One row of the collection: a kind in each of its skins, under covers until it has been met, and the button that
/// buys its party outfit. The lists have an entry for each skin, the plain one first.
class AnimalList final : public Component {
public:
    std::vector<Node*> m_skin;  ///< Where the animals stand.
    std::vector<Text*> m_name;
    std::vector<Node*> m_cover;
    std::vector<Text*> m_coverName;
    Text* m_coin = nullptr;
    ButtonControl* m_buyBtn = nullptr;

    void SetAnimal(AnimalManager::AnimalType animalType, const Template* recipe);
    void OnClickBuy();
    void Clear();

    void OnDisable() override { Clear(); }

private:
    void Buy(int price);

    std::vector<Handle<Animal>> m_object;
    int m_animalType = -1;
};

/// The animal collection.
class AnimalListWindow final : public BackBaseWindow {
public:
    std::vector<AnimalList*> m_animalList;  ///< By kind.

    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }
};
