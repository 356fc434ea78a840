/*
 * Posts pointer events over cells and reads from `isSwitching` whether a swap has begun. The red
 * piece at (2, 1) completes the row above it, so the swap that the tests try would make a match.
 */
#include "SmallBoardTest.h"
#include "engine/Scene.h"

namespace {

using Type = platform::Event::Type;

class ItemTouchTest : public SmallBoardTest {
protected:
    void SetUp() override { Start(Closed({"R R B", "G Y R"})); }

    void Point(Type type, int x, int y) {
        // Events carry screen pixels, so the cell's place goes through the camera first.
        const Vec2 pixel = engine::CurrentScene().WorldCamera().WorldToScreen(Cell(x, y).GetBoardPos());
        game.App().Post({.type = type, .x = pixel.x, .y = pixel.y});
        game.Frames(1);
    }
};

TEST_F(ItemTouchTest, OnlyADragOntoANeighbourSwaps) {
    Point(Type::PointerDown, 2, 1);
    Point(Type::PointerUp, 2, 1);
    Point(Type::PointerMove, 2, 0);
    EXPECT_FALSE(Match().isSwitching) << "a mouse that is merely passing";

    Point(Type::PointerDown, 2, 1);
    Point(Type::PointerMove, 2, 0);
    EXPECT_TRUE(Match().isSwitching);
}

TEST_F(ItemTouchTest, ADragThatEndsWhileTheBoardIsBusyIsNotFinishedByTheNextTouch) {
    Point(Type::PointerDown, 2, 1);
    Match().m_StepType = StepType::Matching;
    Point(Type::PointerUp, 2, 1);
    Match().m_StepType = StepType::Wait;

    // This press is outside the rows. Had (2, 1) been kept from the earlier drag, moving to its
    // neighbour would swap.
    Point(Type::PointerDown, 3, 0);
    Point(Type::PointerMove, 2, 0);
    EXPECT_FALSE(Match().isSwitching);
}

}  // namespace
