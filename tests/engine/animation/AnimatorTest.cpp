/*
 * Steps an animator through short clips, sixty steps to a second, and checks what its tracks leave
 * on the nodes. The fixture holds one node with an animator; a test adds states, of which the
 * first starts by itself, then alternates steps with checks. Step counts are derived from the key
 * and event times, so the two must be changed together.
 */
#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    /// A window that grows as it opens, and on "CLOSE" fades and then runs `closed`.
    void MakeWindow(const Action& closed) {
        animator.AddState({.name = "Open", .tracks = {{.scale = {{0, 0}, {0.5f, 1, Ease::Linear}}}}})
            .AddState({.name = "Close", .tracks = {{.opacity = {{0, 1}, {0.2f, 0}}}}, .events = {{0.2f, closed}}})
            .AddTransition({.to = "Close", .when = "CLOSE"});
    }

    Node& node = World().AddChild("Animated");
    Animator& animator = node.Add<Animator>();
};

TEST_F(AnimatorTest, MovesBetweenKeysAndSwitchesFlagsAndSpritesAtThem) {
    Node& child = node.AddChild("Child");
    auto& picture = child.Add<SpriteRenderer>();
    const Sprite first, second;
    animator.AddState({.tracks = {{.node = &child,
                                   .position = {{0, {0, 0}}, {1, {4, 8}, Ease::InQuad}},
                                   .color = {{0, kBlack}, {1, kWhite, Ease::Linear}},
                                   .sprite = {{0, &first}, {0.75f, &second}},
                                   .active = {{0, true}, {1, false}}}}});
    // Half a second in, InQuad gives 8 * 0.5 * 0.5 = 2, while the linear colour is half way.
    Step(30);
    EXPECT_NEAR(child.LocalPosition().y, 2, 0.01);
    EXPECT_NEAR(picture.GetColor().r, 0.5, 0.01);
    EXPECT_EQ(picture.GetSprite(), &first);
    // Step 59 is past the sprite key at 0.75 s (step 45) but one short of the flag key at 1 s.
    Step(29);
    EXPECT_EQ(picture.GetSprite(), &second);
    EXPECT_TRUE(child.IsActive());
    Step();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(child.LocalPosition(), Vec3(4, 8, 0));
}

TEST_F(AnimatorTest, LeavesItsNodesAloneOnceTheClipHasEndedUntilAParameterChanges) {
    int closings = 0;
    MakeWindow([&] { ++closings; });
    Step(30);
    node.SetLocalScale(3);
    Step(5);
    EXPECT_EQ(node.LocalScale(), Vec2(3));

    animator.SetBool("CLOSE", true);
    // The event at 0.2 s falls on step 12, so after 11 steps it must not have run.
    Step(11);
    EXPECT_EQ(closings, 0);
    Step();
    EXPECT_EQ(closings, 1);
    Step(60);
    EXPECT_EQ(closings, 1);
}

TEST_F(AnimatorTest, StartsAfreshAfterBeingHiddenByItsOwnEventOrInMidClip) {
    MakeWindow([&] { node.SetActive(false); });
    for (const int stepsOfClosing : {20, 5}) {
        animator.SetBool("CLOSE", true);
        Step(stepsOfClosing);
        EXPECT_EQ(node.IsActive(), stepsOfClosing == 5);
        // After 20 steps the event has hidden the node, after 5 the fade is still under way.
        // Either way the first scale key applies at once, without a step, and the opacity comes
        // back although Open has no track for it.
        node.SetActive(false).SetActive(true);
        EXPECT_EQ(node.LocalScale(), Vec2(0));
        Step(30);
        EXPECT_EQ(animator.StateName(), "Open");
        EXPECT_EQ(node.Opacity(), 1);
        EXPECT_EQ(node.LocalScale(), Vec2(1));
    }
}

TEST_F(AnimatorTest, LoopsRepeatTheirEventsAndAnEventThatPlaysAnotherStateEndsTheClip) {
    std::string log;
    animator.AddState({.name = "Intro", .length = 0.1f, .next = "Loop"})
        .AddState({.name = "Loop", .length = 0.5f, .loops = true, .events = {{0.25f, [&] { log += 'l'; }}}})
        .AddState({.name = "Cut", .events = {{0, [&] { animator.Play("Intro"); }}, {0, [&] { log += 'x'; }}}});
    // Six steps of Intro, then 90 of a 30-step loop: three rounds with one 'l' each.
    Step(6 + 90);
    EXPECT_EQ(log, "lll");
    EXPECT_EQ(animator.StateLength(), 0.5f);

    animator.Play("Cut");
    // An unknown name leaves Cut playing. Its first event switches to Intro, which drops the
    // second one due at the same moment.
    animator.Play("No such state");
    Step();
    EXPECT_EQ(animator.StateName(), "Intro");
    EXPECT_EQ(log, "lll");
}

}  // namespace
}  // namespace engine
