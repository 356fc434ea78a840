#include <gmock/gmock.h>

#include "engine/draw/Mask.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SceneDrawerTest : public EngineTest {
protected:
    /// A world unit is a hundred pixels.
    SceneDrawerTest() { CurrentScene().WorldCamera().SetOrthographicSize(5.68f); }

    /// A square of one unit, told from the others by the red of its tint.
    Node& AddSquare(Node& parent, int red, Vec3 position) {
        Node& node = parent.AddChild("square").SetLocalPosition(position);
        auto& renderer = node.Add<SpriteRenderer>(GetSprite("white"));
        renderer.SetDrawSize(Vec2(1));
        renderer.SetColor(Color::Hex(red << 16));
        return node;
    }
    const Painter& Draw() {
        drawer.Build(CurrentScene());
        return drawer.Result();
    }
    /// In square pixels.
    float DrawnArea() {
        const Painter& painter = Draw();
        float area = 0;
        for (std::size_t i = 0; i < painter.Indices().size(); i += 3) {
            const auto& a = painter.Vertices()[painter.Indices()[i]];
            const auto& b = painter.Vertices()[painter.Indices()[i + 1]];
            const auto& c = painter.Vertices()[painter.Indices()[i + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        return area;
    }

    SceneDrawer drawer;
};

TEST_F(SceneDrawerTest, TheWorldIsDrawnByDepthAndThenTheCanvasByHierarchyInOneBatch) {
    AddSquare(Canvas(), 5, {0, 0, -9});
    AddSquare(Canvas(), 6, {0, 0, 9});
    Node& near = AddSquare(World(), 4, {0, 0, -1});
    AddSquare(near, 1, {0, 0, 2});
    AddSquare(World(), 2, {0, 0, 0});
    AddSquare(World(), 3, {0, 0, 0});
    AddSquare(World(), 99, {0, 0, 0}).SetActive(false);

    const Painter& painter = Draw();
    std::vector<int> order;
    for (std::size_t i = 0; i < painter.Vertices().size(); i += 4) order.push_back(painter.Vertices()[i].r);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(painter.Batches().size(), 1);
}

TEST_F(SceneDrawerTest, MasksCutOnlyMaskableThingsBehindThem) {
    Node& square = AddSquare(World(), 1, {0, 0, 0});
    World().AddChild("corner").Add<Mask>().Set({{0, 0}, {1, 1}}, -0.5f);
    World().AddChild("overlapping").Add<Mask>().Set({{-0.1f, -0.1f}, {0.1f, 0.1f}}, -0.5f);
    EXPECT_NEAR(DrawnArea(), 10000, 1);
    square.SetMaskable(true);
    EXPECT_NEAR(DrawnArea(), 10000 - 2500 - 300, 1);
    square.SetLocalRotation(45);
    EXPECT_NEAR(DrawnArea(), 10000 - 2500 - 300, 1);
    square.SetLocalDepth(-1);
    EXPECT_NEAR(DrawnArea(), 10000, 1);

    Mask& slice = World().AddChild("slice").Add<Mask>();
    slice.Set({{0, 0}, {1, 1}}, -1.5f, 0.4f);
    EXPECT_NEAR(DrawnArea(), 10000, 1);
    slice.Set({{0, 0}, {1, 1}}, -1.5f, 0.6f);
    EXPECT_NEAR(DrawnArea(), 10000 - 2500, 1);
}

TEST_F(SceneDrawerTest, AClippingNodeKeepsItsChildrenInside) {
    Node& view = Canvas().AddChild("view").SetSize(100, 100).SetClipping(true);
    auto& image = view.AddChild("bar").SetSize(200, 20).Add<Image>(GetSprite("white"));
    EXPECT_NEAR(DrawnArea(), 100 * 20, 1);
    image.SetFillAmount(0.5f);
    EXPECT_NEAR(DrawnArea(), 50 * 20, 1);
}

}  // namespace
}  // namespace engine
