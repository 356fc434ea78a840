/*
 * Poses a three-bone figure and reads the result from the vertices it draws, not from the bones.
 * Tests play or queue animations on tracks, step the clock at sixty steps a second and compare the
 * place of the hand, while the skin test counts vertices, four to a sprite.
 */
#include "engine/animation/Skeleton.h"
#include "support/Drawn.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Data = SkeletonData;

class SkeletonTest : public EngineTest {
protected:
    /// The middle of the hand, the first thing drawn, on the canvas.
    static Vec2 Hand() {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle. The canvas has its
        // origin at the centre (320, 568) of the screen and its y axis points up.
        const auto corners = DrawnVertices();
        return glm::round(Vec2((corners.at(0).x + corners.at(2).x) / 2 - 320, 568 - (corners[0].y + corners[2].y) / 2));
    }

    // The hand stands before its parent, so the order of the list decides what is drawn first, not
    // who may be a parent. Hand() relies on it being first.
    Skeleton& skeleton = Canvas().AddChild("Figure").Add<Skeleton>(std::make_shared<Data>(
        std::vector<Data::Bone>{{.name = "hand", .parent = "arm", .sprite = "fx_dot", .position = {100, 0}},
                                {.name = "arm", .position = {0, 10}},
                                {.name = "hat"}},
        std::vector<Data::Skin>{{"party", {{"hat", "fx_star"}}}, {"mitten", {{"hand", "fx_ring"}}}},
        std::vector<Data::Animation>{
            {.name = "raise", .motions = {{.bone = "arm", .rotation = {{0, 0}, {1, 180, Ease::Linear}}}}},
            {.name = "reach", .motions = {{.bone = "hand", .position = {{0, {0, 0}}, {1, {60, 0}, Ease::Linear}}}}}}));
};

TEST_F(SkeletonTest, BonesFollowTheirParentsAndTracksAddUpAndHoldTheirEnds) {
    EXPECT_EQ(Hand(), Vec2(100, 10));
    skeleton.Play("raise", {.speed = 2});
    skeleton.Play("reach", {.track = 3});
    // After 0.25 s "raise" at double speed has turned the arm by 90 degrees and "reach" has added
    // 15 to the hand's 100, which puts it 115 above the arm: (0, 10 + 115).
    Step(15);
    EXPECT_EQ(Hand(), Vec2(0, 125));
    EXPECT_FALSE(skeleton.IsComplete());
    // "raise" is over now but "reach" on track 3 is only half way, so IsComplete() does not wait
    // for that track.
    Step(15);
    EXPECT_TRUE(skeleton.IsComplete());
    Step(100);
    EXPECT_EQ(Hand(), Vec2(-160, 10));
    skeleton.ClearTracks();
    EXPECT_EQ(Hand(), Vec2(100, 10));
}

TEST_F(SkeletonTest, AQueuedLoopTakesOverWhenTheFirstAnimationEnds) {
    skeleton.Play("raise");
    skeleton.Queue("reach", {.loops = true});
    skeleton.Play("no such animation");
    Step(59);
    EXPECT_EQ(skeleton.AnimationName(), "raise");
    Step();
    EXPECT_EQ(skeleton.AnimationName(), "reach");
    // One and a half rounds of the loop leave "reach" at 30 of its 60, and the arm no longer keeps
    // the turn from "raise".
    Step(90);
    EXPECT_EQ(Hand(), Vec2(130, 10));
}

TEST_F(SkeletonTest, SkinsCombineUntilOneIsSetAlone) {
    const float bareHand = DrawnVertices()[0].x;
    skeleton.SetSkin("party");
    skeleton.AddSkin("mitten");
    EXPECT_EQ(DrawnVertices().size(), 8u);
    EXPECT_LT(DrawnVertices()[0].x, bareHand);
    skeleton.SetSkin("no such skin");
    EXPECT_EQ(DrawnVertices().size(), 4u);
    EXPECT_EQ(DrawnVertices()[0].x, bareHand);
}

TEST_F(SkeletonTest, AFaultyFigureIsRefused) {
    // The first figure has two bones that are each other's parent, the second moves a bone it does
    // not have.
    EXPECT_THROW(Data({{.name = "a", .parent = "b"}, {.name = "b", .parent = "a"}}, {}, {}), std::runtime_error);
    EXPECT_THROW(Data({{.name = "a"}}, {}, {{.motions = {{.bone = "b"}}}}), std::runtime_error);
}

}  // namespace
}  // namespace engine
