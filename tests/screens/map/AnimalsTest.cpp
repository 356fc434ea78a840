/*
 * Checks the animals that stand for a player's cleared stages: the parade on the map's bar, the
 * window that announces a new kind, the outfits for sale and the animal drawn for a stage. Tests
 * that need the map go there with ReturnHavingCleared, then either set the parade directly or
 * press buttons as a player would. What must outlast a launch is read back through
 * GameData::LoadData.
 */
#include <set>

#include "engine/animation/Skeleton.h"
#include "screens/map/StageAnimalUI.h"
#include "support/MapTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

namespace {

class AnimalsTest : public MapTest {
protected:
    static AnimalManager& Parade() { return *Bar().m_animalManager; }
    // The map sorts by node name, so expectations are in alphabetical order, and an absent kind
    // has no entry at all.
    static std::map<std::string, int> Census() {
        std::map<std::string, int> kinds;
        for (const Handle<Animal>& animal : Parade().m_animals) ++kinds[animal->GetNode().Name()];
        return kinds;
    }
    static std::vector<float> Places(const Node& row) {
        std::vector<float> places;
        places.reserve(row.ChildCount());
        for (int i = 0; i < row.ChildCount(); ++i) places.push_back(std::round(row.Child(i).AnchoredPosition().x));
        return places;
    }
};

TEST_F(AnimalsTest, TheParadePaysTheStagesOutInTheFewestAnimals) {
    ReturnHavingCleared(99);
    // The counts fit worths of 1, 5, 10 and 50 for chick, bunny, kitten and puppy: 4 + 5 + 40 + 50
    // = 99.
    EXPECT_THAT(Census(), ElementsAre(Pair("bunny", 1), Pair("chick", 4), Pair("kitten", 4), Pair("puppy", 1)));
    EXPECT_THAT(Saved().gameAsset.Animal, ElementsAre(1, 1, 1, 1, 0, 0, 0));

    Parade().SetAnimal(1700);
    EXPECT_THAT(Census(), ElementsAre(Pair("fox", 1), Pair("panda", 2), Pair("penguin", 1)));
    Parade().SetAnimal(0);
    EXPECT_TRUE(Census().empty());
}

TEST_F(AnimalsTest, TheParadeSpreadsOverOneRowOrTwo) {
    ReturnHavingCleared(1);
    Parade().GetNode().SetSize(680, 110);
    Parade().SetAnimal(3);
    // Three figures 102 apart take up 306, and a start at 147 centres them in a width of 600: (600
    // - 306) / 2.
    EXPECT_THAT(Places(*Parade().m_target1), ElementsAre(51, 153, 255));
    EXPECT_EQ(glm::round(Parade().m_target1->AnchoredPosition()), Vec2(147, -50));

    Parade().SetAnimal(299);
    EXPECT_EQ(Places(*Parade().m_target1).back(), 570);
    EXPECT_EQ(Parade().m_target1->AnchoredPosition(), Vec2(0, -5));
    // The second row is centred likewise: two figures 108 apart take up 216, and (600 - 216) / 2 =
    // 192.
    EXPECT_THAT(Places(*Parade().m_target2), ElementsAre(54, 162));
    EXPECT_EQ(glm::round(Parade().m_target2->AnchoredPosition()), Vec2(192, -50));
}

TEST_F(AnimalsTest, ATappedAnimalJumpsOnceAndWalksOn) {
    ReturnHavingCleared(1);
    const Skeleton& figure = *Parade().m_animals[0]->skeletonGraphic;
    game.TapAt(playtest::Driver::PixelOf(*game.Find("Reach")));
    EXPECT_EQ(figure.AnimationName(), "jump");
    game.Frames(30);
    game.TapAt(playtest::Driver::PixelOf(*game.Find("Reach")));
    game.Frames(30);
    EXPECT_EQ(figure.AnimationName(), "walk");
}

TEST_F(AnimalsTest, ANewKindIsAnnouncedBeforeTheGoalsUntilItHasBeenAcknowledged) {
    ReturnHavingCleared(0);
    Press("Play");
    ASSERT_THAT(game.Windows(), ElementsAre("animal_get_window"));
    EXPECT_THAT(TextOf("Notice"), testing::HasSubstr("Chick"));
    EXPECT_THAT(game.Buttons(), ElementsAre("OK"));
    EXPECT_TRUE(Bar().m_animalListNotic->IsActive());

    // OK has not been pressed yet, so the announcement must come up again after this launch.
    Relaunch();
    Press("Play");
    Press("OK");
    EXPECT_THAT(game.Windows(), ElementsAre("mission_window"));
    EXPECT_EQ(GameData::LoadData()->gameAsset.Animal[0], AnimalManager::kAnnounced);

    Relaunch();
    Press("Play");
    EXPECT_THAT(game.Windows(), ElementsAre("mission_window"));
}

TEST_F(AnimalsTest, AnOutfitIsSoldOnceAndOnlyToWhoCanPay) {
    ReturnHavingCleared(1);
    Assets().AddCoin(499);
    Press("Animals");
    EXPECT_THAT(game.Buttons(), Not(Contains("Buy1"))) << "the bunny has not been met";
    Press("Buy0");
    Press("OK");
    EXPECT_THAT(game.Windows(), ElementsAre("animal_list_window"));
    EXPECT_EQ(Assets().GetCoin(), 499);
    EXPECT_EQ(Assets().GetAnimalSkin(0), 0);

    Assets().AddCoin(601);
    Press("Buy0");
    // The place is remembered because the button may be gone after the first tap. Of 499 + 601 =
    // 1100 coins one sale at 500 leaves 600, while a second would leave 100.
    const Vec2 ok = playtest::Driver::PixelOf(*game.Find("OK"));
    for (int taps = 0; taps < 3; ++taps) game.TapAt(ok);
    game.Frames(40);
    EXPECT_THAT(game.Buttons(), Not(Contains("Buy0")));
    const GameAsset stored = GameData::LoadData()->gameAsset;
    EXPECT_EQ(stored.MyGold, 600);
    EXPECT_EQ(stored.AnimalSkin[0], 1);
}

TEST_F(AnimalsTest, TheStageAnimalIsDrawnFromTheKindsOfItsBand) {
    const std::map<int, std::set<int>> kBands = {
        {5, {0}}, {6, {1}}, {10, {1}}, {11, {1, 2}}, {100, {1, 2, 3}}, {101, {1, 2, 3, 4}}, {1001, {1, 2, 3, 4, 5, 6}}};
    for (const auto& [stage, kinds] : kBands) {
        std::set<int> drawn;
        // With six equally likely kinds, 200 draws would miss one less than once in 10^14 runs.
        for (int i = 0; i < 200; ++i) drawn.insert(static_cast<int>(StageAnimalUI::SetAnimal(stage)));
        EXPECT_EQ(drawn, kinds) << stage;
    }
}

}  // namespace
