#pragma once

#include <optional>
#include <vector>

#include "screens/map/Animal.h"

/// A parade that counts stages as coins count money: each kind of animal stands for a number of them, and the total is
/// paid out in the fewest animals. They walk in random order, in one row or two. A kind's first parade makes it met.
class AnimalManager final : public Component {
public:
    /// Named after the stages that one animal stands for. The values index the saved arrays.
    enum class AnimalType { Level1, Level5, Level10, Level50, Level100, Level500, Level1000 };

    // The saved states of a kind.
    static constexpr int kNotMet = 0;
    static constexpr int kMet = 1;
    static constexpr int kAnnounced = 2;

    /// Null for a value that is no kind.
    static const Template* TemplateOf(AnimalType animalType);
    /// The kind's name in the player's language; empty for a value that is no kind.
    static std::string NameOf(AnimalType animalType, bool inOutfit = false);
    /// The smallest kind that has been met and is still to be announced.
    static std::optional<AnimalType> FirstUnannounced();
    /// The kind that leads the parade for that many stages; the smallest when there is no parade.
    static AnimalType LargestFor(int stage);

    Node* m_rectTransform = nullptr;  ///< Gives the width; its own node unless set.
    Node* m_target1 = nullptr;        ///< The upper row.
    Node* m_target2 = nullptr;        ///< The lower row.
    std::vector<Handle<Animal>> m_animals;

    /// Makes a new parade for that many stages.
    void SetAnimal(int stage);
    void Clear();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateObject(AnimalType animalType, int count);
    void SetPos();
    void ResolutionChange() { StartRoutine(co_ResolutionChange()); }
    Routine co_ResolutionChange();
};
