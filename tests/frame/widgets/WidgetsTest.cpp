/*
 * Puts button, tween and sprite components on a canvas node and checks what they leave there after
 * a counted number of steps. The fixture makes a fresh node for each test; a test adds components,
 * sends pointer events or calls methods directly, steps the engine and reads back a scale, colour,
 * animator state or sprite. Hiding the node and showing it again recurs throughout, because some
 * state has to survive that and some has to be reset by it. Time advances only through steps, so
 * an expected value depends on the steps taken before it.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/widgets/ButtonAniManager.h"
#include "frame/widgets/ButtonControl.h"
#include "frame/widgets/PropertyTweens.h"
#include "frame/widgets/SpriteAnimation.h"
#include "support/EngineTest.h"

namespace {

using Type = platform::Event::Type;

class WidgetsTest : public EngineTest {
protected:
    // Steps first and reads afterwards, so calls in a row add up: a second ScaleAfter(12) looks at
    // a node that is 12 steps further on, not at a fresh one.
    float ScaleAfter(int steps) {
        Step(steps);
        return node.LocalScale().x;
    }

    // At 100 units wide, the node is hit by a pointer at {0, 0} and missed by one at {200, 0}; the
    // button test relies on both.
    Node& node = Canvas().AddChild("widget").SetSize(100, 100);
};

TEST_F(WidgetsTest, AButtonGrowsUnderThePointerAndIsNeverLeftGrown) {
    auto& button = node.Add<Button>();
    node.Add<ButtonControl>();
    Point(Type::PointerMove, {0, 0});
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1.1f);
    Point(Type::PointerDown, {0, 0});
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1.05f);
    // The pointer is still down at this point. Hiding and showing must bring the scale from 1.05
    // back to 1 by itself, with no PointerUp to help.
    node.SetActive(false).SetActive(true);
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1);

    // Ends the earlier press away from the node, so that the next PointerDown is a new press and
    // only the interactable flag can keep the scale at 1.
    Point(Type::PointerUp, {200, 0});
    button.SetInteractable(false);
    Point(Type::PointerDown, {0, 0});
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1);
}

TEST_F(WidgetsTest, AGreyedButtonGetsBackTheColoursOfTheFirstCall) {
    node.Add<Button>();
    auto& icon = node.AddChild("icon").Add<Image>();
    auto& control = node.Add<ButtonControl>();
    icon.SetColor(Color::Hex(0xff0000));
    control.BtnDisableSet(false);
    // The second call finds the icon already grey. If it saved colours again, 0x757575 would
    // replace the red as the colour to give back.
    control.BtnDisableSet(false);
    EXPECT_EQ(icon.GetColor(), Color::Hex(0x757575));
    control.BtnDisableSet(true);
    EXPECT_EQ(icon.GetColor(), Color::Hex(0xff0000));
}

TEST_F(WidgetsTest, AGreyedButtonLeavesHiddenChildrenAloneAndGivesBackAllThatItGreyed) {
    constexpr Color kGrey = Color::Hex(0x757575);
    node.Add<Button>();
    auto& control = node.Add<ButtonControl>();
    auto& face = node.AddChild("face").Add<Image>();
    Node& later = node.AddChild("later").SetActive(false);
    auto& badge = later.Add<Image>();
    auto& count = later.AddChild("count").Add<Text>("3");
    face.SetColor(Color::Hex(0xff0000));
    badge.SetColor(Color::Hex(0x0000ff));
    count.SetColor(Color::Hex(0xffff00));
    count.SetOutlineColor(Color::Hex(0x00ff00));
    const auto colours = [&] {
        return std::vector{face.GetColor(), badge.GetColor(), count.GetColor(), count.OutlineColor()};
    };
    // Taken before any greying, in the order face, badge, count, outline; the indexes into own
    // below follow that order.
    const std::vector<Color> own = colours();

    control.BtnDisableSet(false);
    EXPECT_EQ(colours(), (std::vector{kGrey, own[1], own[2], own[3]})) << "what is hidden keeps its colours";
    later.SetActive(true);
    // Greys what has become visible since the first call, while the face must keep its saved red.
    // Text goes differently from images: its fill turns white and only its outline grey.
    control.BtnDisableSet(false);
    EXPECT_EQ(colours(), (std::vector{kGrey, kGrey, engine::kWhite, kGrey}));
    // Greying passes over hidden nodes, but giving back must reach them, or the badge would still
    // be grey when it is next shown.
    later.SetActive(false);
    control.BtnDisableSet(true);
    EXPECT_EQ(colours(), own) << "also what has been hidden since it was greyed";
}

/// The states that a button's animator may be told to play, each half a second long.
Animator& AddButtonStates(Node& node) {
    auto& animator = node.Add<Animator>();
    // Rest is added first and is what the animator reports as long as no flag asks for another
    // state.
    for (const char* state : {"Rest", "Button", "Button_Special", "Button_Display", "Button_press"}) {
        animator.AddState({.name = state, .length = 0.5f});
    }
    return animator;
}

TEST_F(WidgetsTest, TheButtonAnimationPlaysWhatItsFlagsAskFor) {
    struct Case {
        bool isDefault, isSpecial, displays;
        const char* state;
    };
    // The rows also fix which flag wins: default beats special in the second, and display beats
    // default in the fourth.
    for (const auto& [isDefault, isSpecial, displays, state] : {Case{false, false, false, "Rest"},
                                                                {true, true, false, "Button"},
                                                                {false, true, false, "Button_Special"},
                                                                {true, false, true, "Button_Display"}}) {
        // Built hidden, so that the flags are already set when the manager first becomes active
        // and makes its choice.
        Node& button = Canvas().AddChild("button").SetActive(false);
        const Animator& animator = AddButtonStates(button);
        auto& manager = button.Add<ButtonAniManager>();
        manager.default_ani = isDefault;
        manager.m_special_ani = isSpecial;
        manager.button_diplay = displays;
        button.SetActive(true);
        EXPECT_EQ(animator.StateName(), state);
        button.SetActive(false).SetActive(true);
        EXPECT_EQ(animator.StateName(), state) << "after being shown again";
    }
}

TEST_F(WidgetsTest, LeavingTheSpecialIdlePressesAndTheEndOfAPopChoosesTheIdle) {
    Animator& animator = AddButtonStates(node);
    auto& manager = node.Add<ButtonAniManager>();
    manager.special_ani(true);
    EXPECT_EQ(animator.StateName(), "Button_Special");
    manager.special_ani(false);
    EXPECT_EQ(animator.StateName(), "Button_press");
    EXPECT_FALSE(animator.GetBool(ButtonAniManager::kPress)) << "the idle has been chosen again";

    // The order matters for default_ani: the first round leaves it false, so the second shows that
    // it is really set to true and not just left alone.
    for (const bool isSpecial : {true, false}) {
        manager.button_pop = true;
        manager.m_special_ani = isSpecial;
        animator.SetBool(ButtonAniManager::kPop, true);
        manager.EndButtonPop();
        EXPECT_EQ(animator.StateName(), isSpecial ? "Button_Special" : "Button");
        EXPECT_FALSE(animator.GetBool(ButtonAniManager::kPop));
        EXPECT_FALSE(manager.button_pop) << "a button pops once";
        EXPECT_EQ(manager.default_ani, !isSpecial);
    }
}

// No Animator is ever added here, so reaching the end at all is half of the test; the two flags
// show that the hooks still did the rest of their work.
TEST_F(WidgetsTest, ButtonAnimationHooksWithoutAnAnimatorKeepOnlyTheirFlags) {
    auto& manager = node.Add<ButtonAniManager>();
    auto& scaling = node.Add<ScaleAni>();
    manager.button_pop = true;
    manager.special_ani(true);
    manager.special_ani(false);
    manager.ButtonDisplayEnd();
    manager.EndButtonPop();
    scaling.ScaleAnichk();
    scaling.Scaleidlechk();
    node.SetActive(false).SetActive(true);
    EXPECT_FALSE(manager.button_pop);
    EXPECT_TRUE(manager.default_ani);
}

TEST_F(WidgetsTest, APulseWaitsWhileHiddenSurvivesThePoolAndResetsToTheOldScale) {
    auto& pulse = node.SetLocalScale(0.5f).Add<TweenScale>();
    pulse.m_to = Vec2(2);
    EXPECT_FLOAT_EQ(ScaleAfter(30), 2);
    // Hidden steps must not count. If the 10 advanced the pulse, 25 steps instead of 15 would have
    // gone by since it reached 2.
    node.SetActive(false);
    EXPECT_FLOAT_EQ(ScaleAfter(10), 2);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleAfter(15), 1.5f);

    // After recycling, the pulse starts over: it takes another 30 steps to reach 2, although m_to
    // is not set again.
    node.SetActive(false).Recycle();
    node.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleAfter(30), 2);
    // Goes back to 0.5, the scale the node had before the tween was added. Reading it 10 steps
    // later shows that the pulse has stopped as well.
    pulse.ResetToBeginning();
    EXPECT_FLOAT_EQ(ScaleAfter(10), 0.5f);
}

TEST_F(WidgetsTest, ASpriteAnimationRunsOnceInEitherDirectionAndReportsItsEnd) {
    const Sprite sprites[3];
    auto& renderer = node.Add<SpriteRenderer>();
    auto& animation = node.Add<UI2DSpriteAnimationEx>();
    animation.frames = {&sprites[0], &sprites[1], &sprites[2]};
    animation.loop = false;
    // Writes the index of the sprite on show before each step, and a dot when the end is reported.
    // "000011112222." therefore means four steps on each sprite and one report, after the last of
    // them.
    const auto run = [&] {
        std::string shown;
        animation.Play([&] { shown += "."; });
        for (; animation.isPlaying(); Step()) shown += std::to_string(renderer.GetSprite() - sprites);
        return shown;
    };
    Step();
    EXPECT_EQ(run(), "000011112222.");
    // The same string again shows that Play rewinds an animation that has already run to its end.
    EXPECT_EQ(run(), "000011112222.");
    // A negative rate plays from the last sprite to the first, and the end is then reported after
    // sprite 0.
    animation.framerate = -20;
    EXPECT_EQ(run(), "222211110000.");
}

}  // namespace
