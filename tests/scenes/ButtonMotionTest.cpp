/*
 * Watches the animations of buttons on the map and in windows, and checks that they move only the
 * button's face and never keep it from being pressed. Watch() steps the game a frame at a time and
 * condenses what it sees into a Motion, which the tests compare with the expected order of
 * animator states and range of scales. The map tests cover the Play button and the next stage's
 * button, also while the list scrolls. The window tests open the same window twice, because the
 * pop belongs to the first opening only.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "frame/widgets/ButtonAniManager.h"
#include "frame/windows/BaseWindow.h"
#include "support/MapTest.h"
#include "support/RewardTest.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsSubsetOf;

/// What a lively button did over some steps.
struct Motion {
    std::vector<std::string> states;  ///< Its animator's, a change at a time.
    // Starts at the resting scale, so exactly 1 afterwards means that the face never shrank.
    float smallest = 1;               ///< Of the face's scale.
    float largest = 1;
    bool stayedPut = true;    ///< The button itself, which takes the taps, kept its scale.
    bool tookPresses = true;  ///< It could be pressed in every step.
};

// The button must exist, with a child named Face, in each step.
Motion Watch(playtest::Driver& game, std::string_view button, int steps) {
    Motion motion;
    // Looks before it steps, so the state at the moment of the call is included.
    for (int step = 0; step < steps; ++step, game.Frames(1)) {
        // Found anew each time, as the node may be replaced between frames.
        const Node& node = *game.Find(button);
        const auto* animator = node.Get<Animator>();
        const std::string state(node.Get<ButtonAniManager>() && animator ? animator->StateName() : "no animation");
        // Repeats of the latest state are dropped, so the list shows the order of states and not
        // how long they lasted.
        if (motion.states.empty() || motion.states.back() != state) motion.states.push_back(state);
        const float scale = node.Find("Face")->LocalScale().x;
        motion.smallest = std::min(motion.smallest, scale);
        motion.largest = std::max(motion.largest, scale);
        motion.stayedPut = motion.stayedPut && node.LocalScale() == Vec2(1);
        // The name must be listed exactly once among the buttons that can be pressed.
        motion.tookPresses = motion.tookPresses && std::ranges::count(game.Buttons(), button) == 1;
    }
    return motion;
}

using MapButtonMotionTest = MapTest;

TEST_F(MapButtonMotionTest, PlayWigglesAndPulsesWhileOnlyItsFaceMoves) {
    ReturnHavingCleared(13);
    const Motion play = Watch(game, "Play", 150);
    EXPECT_THAT(play.states, ElementsAre("Button_Display", "Button"));
    EXPECT_GT(play.largest, 1.03f);
    EXPECT_TRUE(play.stayedPut);
    EXPECT_TRUE(play.tookPresses);
}

TEST_F(MapButtonMotionTest, TheNextStageBeatsAloneAndPassesTheBeatOnWithAPress) {
    // With 13 stages cleared, the next one is 14.
    ReturnHavingCleared(13);
    const Motion next = Watch(game, "Stage14", 160);
    EXPECT_THAT(next.states, Contains("Button_Special"));
    EXPECT_THAT(next.states, Contains("Button_Scale"));
    EXPECT_GT(next.largest, 1.05f);
    EXPECT_TRUE(next.stayedPut);
    EXPECT_TRUE(next.tookPresses);
    EXPECT_THAT(Watch(game, "Stage13", 80).states, ElementsAre("Still"));

    Press("Stage14");
    // The win is declared rather than played; what matters here is the return to the map.
    MatchManager::Instance()->SetMatchState(MatchState::GameClear);
    WindowManager::Instance()->CloseAll();
    GameManager::Instance()->GameEnd();
    ASSERT_TRUE(game.RunUntil([] { return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap); }));
    const Motion passed = Watch(game, "Stage14", 60);
    // The pressed stage ends in its press animation, and the beat has moved on to stage 15.
    EXPECT_EQ(passed.states.back(), "Button_press");
    EXPECT_LT(passed.smallest, 0.97f);
    EXPECT_THAT(Watch(game, "Stage15", 80).states, Contains("Button_Scale"));
}

TEST_F(MapButtonMotionTest, OnlyTheNextStageMovesHoweverTheListIsScrolled) {
    ReturnHavingCleared(13);
    const auto moving = [] {
        std::vector<std::string> names;
        Stages().GetNode().ForEachNode([&names](Node& node) {
            const auto* animator = node.Get<Animator>();
            // The test for a stage item comes first, because the animator is used without a check
            // of its own.
            if (node.Get<StageItem>() && node.IsActiveInHierarchy() && animator->StateName() != "Still") {
                names.push_back(node.Name());
            }
        });
        return names;
    };
    // Eight drags one way, then eight back, which brings the next stage into view again.
    for (const float drag : {-400.f, 400.f}) {
        for (int drags = 0; drags < 8; ++drags) {
            game.Drag({270, 600}, {270, 600 + drag});
            // A subset, because stage 14 may itself be out of view and then nothing moves.
            EXPECT_THAT(moving(), IsSubsetOf({"Stage14"}));
        }
        // Lets the list come to rest before it is dragged the other way or judged.
        game.Frames(60);
    }
    EXPECT_THAT(moving(), ElementsAre("Stage14"));
}

class WindowButtonMotionTest : public RewardTest {
protected:
    // Each returns as the window comes to rest, which is when its main button pops, if it does.
    void OpenGoals() {
        Match().StartGame(SmallStage());
        ASSERT_TRUE(game.RunUntil([] { return WindowManager::Instance()->IsActive(WindowIds::mission_window); }));
        WaitForTheOpening();
    }
    void OpenResult() {
        Win(3);
        WaitForTheOpening();
    }
    // The cast drops a part of a frame, and the extra one makes up for it: 10.5 frames become 10,
    // then 11.
    void WaitForTheOpening() { game.Frames(static_cast<int>(BaseWindow::kOpeningSeconds / kDeltaTime) + 1); }
};

TEST_F(WindowButtonMotionTest, AWindowsMainButtonPopsInTheFirstTimeAndWigglesEveryTime) {
    const std::pair<std::string, Action> windows[] = {{"Play", [this] { OpenGoals(); }},
                                                      {"Next", [this] { OpenResult(); }}};
    ArriveAt(4);  // leaves the goals by the back key before their pop is over, so that it comes again
    for (const auto& [button, open] : windows) {
        open();
        // Starts just as the window has opened, so the pop is the first state seen.
        const Motion first = Watch(game, button, 120);
        EXPECT_THAT(first.states, ElementsAre("Button_Pop", "Button_Display", "Button")) << button;
        EXPECT_LT(first.smallest, 0.5f) << button;
        EXPECT_GT(first.largest, 1.05f) << button << ": the pop overshoots";
        EXPECT_TRUE(first.stayedPut) << button;
        EXPECT_TRUE(first.tookPresses) << button;
        // Leaves the window by its own button, so that it can be opened a second time.
        Press({button});

        open();
        const Motion again = Watch(game, button, 120);
        EXPECT_THAT(again.states, ElementsAre("Button_Display", "Button")) << button;
        // The pop begins below half size, so an unshrunk face shows that there was none.
        EXPECT_EQ(again.smallest, 1) << button;
        Press({button});
    }
}

}  // namespace
