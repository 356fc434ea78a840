/*
 * Scrolls a long grid by wheel, jump and drag, and checks which item nodes exist and what a tap
 * hits. Items are named after their index as the grid asks for them, and the buttons add that name
 * to `tapped`, so a reused node reports the item it shows at that moment.
 */
#include "engine/ui/Button.h"
#include "engine/ui/LoopGridView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Type = platform::Event::Type;

/// Three hundred buttons, four to a row of 100 units, in a view five rows high.
class LoopGridViewTest : public EngineTest {
protected:
    LoopGridViewTest() {
        grid.Init(300, [](LoopGridView& view, int index, int, int) {
            Node& item = view.NewItem();
            item.SetName(std::to_string(index));
            return &item;
        });
        Step();
    }

    std::string tapped;
    const Template item{"item",
                        [this](Node& node) { node.SetSize(90, 90).Add<Button>([&] { tapped += node.Name(); }); }};
    // The order matters: the grid is built from the view and the template, and the constructor
    // then fills it.
    Node& view = Canvas().AddChild("view").SetSize(400, 500);
    LoopGridView& grid = view.Add<LoopGridView>(view.AddChild("content"), item, LoopGridView::Layout{.columns = 4});
};

TEST_F(LoopGridViewTest, ItHoldsOnlyTheViewsInSightWhereverItIs) {
    for (int notch = 0; notch < 100; ++notch) {
        app.Post({.type = Type::Wheel, .x = 320, .y = 568, .wheel = -1});
        Step(3);
    }
    Step(120);
    // 300 items make 75 rows, 7500 units, of which the view shows the last 500.
    EXPECT_EQ(grid.Offset(), 7000);
    EXPECT_EQ(grid.ShownItem(299)->Name(), "299");
    EXPECT_EQ(grid.ShownItem(0), nullptr);
    // Six rows of four, one more than fits in the view.
    EXPECT_EQ(grid.Content().ChildCount(), 24);

    grid.MoveToItem(121);
    const Node* shown = grid.ShownItem(121);
    grid.RefreshAllShownItems();
    EXPECT_EQ(grid.ShownItem(121), shown);
    // Item 121 is in row 30, column 1. That row is now at the top, and x from -100 to 0 is its
    // second column.
    Tap({-50, 200});
    EXPECT_EQ(tapped, "121");
}

TEST_F(LoopGridViewTest, ADragGlidesOnAndIsNoTap) {
    Point(Type::PointerDown, {50, 0});
    for (int y = 10; y <= 40; y += 10) Point(Type::PointerMove, {50, y});
    Point(Type::PointerUp, {50, 40});
    const float released = grid.Offset();
    Step(300);
    EXPECT_EQ(tapped, "");
    EXPECT_GT(released, 0);
    EXPECT_GT(grid.Offset(), released + 50);
}

TEST_F(LoopGridViewTest, PulledPastItsEndItSpringsBack) {
    Point(Type::PointerDown, {0, 200});
    // Pulls the content down by 300 while it is at the top, so the offset turns negative.
    Point(Type::PointerMove, {0, -100});
    EXPECT_LT(grid.Offset(), 0);
    Point(Type::PointerUp, {0, -100});
    Step(90);
    EXPECT_EQ(grid.Offset(), 0);
}

}  // namespace
}  // namespace engine
