/*
 * Checks how a node's local placement becomes a place in the world or on the screen, and the way
 * back, with numbers that can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

// Compares x and y alone, within a hundredth, and drops z.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-2f;
}

using TransformTest = EngineTest;

TEST_F(TransformTest, WorldPlacementGoesThroughTheParents) {
    Node& parent = World().AddChild("parent").SetLocalPosition({10, 0, -1}).SetLocalRotation(90).SetLocalScale(2);
    Node& child = parent.AddChild("child").SetLocalPosition({1, 0, -0.5f});
    // Scaling (1, 0) by 2 and turning it by 90 degrees gives (0, 2), and the parent adds (10, 0).
    // The depths are simply added, without the scale.
    EXPECT_THAT(child.Position(), IsAt(10, 2));
    EXPECT_EQ(child.Position().z, -1.5f);

    child.SetPosition({4, 0, 0});
    EXPECT_THAT(child.LocalPosition(), IsAt(0, 3));
    child.SetParentKeepingWorld(World());
    EXPECT_THAT(child.LocalPosition(), IsAt(4, 0));
    EXPECT_THAT(child.LocalScale(), IsAt(2, 2));
    EXPECT_EQ(child.LocalRotation(), 90);
}

TEST_F(TransformTest, TheCanvasExpandsOnTheLongerSideAndAnchorsFollowIt) {
    Node& bar =
        Canvas().AddChild("bar").SetPivot(anchor::kTop).Stretch(anchor::kTopLeft, anchor::kTopRight, {-40, 100});
    Node& corner = bar.AddChild("corner").Anchor(anchor::kBottomRight, {-10, 10});

    const std::pair<Vec2, Vec2> screensAndCanvases[] = {{{320, 800}, {640, 1600}}, {{1000, 568}, {2000, 1136}}};
    for (const auto& [screen, canvas] : screensAndCanvases) {
        app.Post({.type = platform::Event::Type::Resize, .x = screen.x, .y = screen.y});
        Step();
        EXPECT_THAT(Canvas().Size(), IsAt(canvas.x, canvas.y));
        EXPECT_THAT(bar.Size(), IsAt(canvas.x - 40, 100));
        // Both screens have two canvas units to a pixel. From the right, 20 for the bar and 10 for
        // the corner make 15 pixels; from the top, 100 less 10 make 45.
        EXPECT_THAT(CurrentScene().UiCamera().WorldToScreen(corner.Position()), IsAt(screen.x - 15, 45));
    }
}

}  // namespace
}  // namespace engine
