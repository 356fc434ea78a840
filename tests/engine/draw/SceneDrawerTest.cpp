/*
 * Builds scenes with a SceneDrawer and inspects the triangles, their order and the batches that
 * come out, then submits them to a renderer that shows nothing. Colours serve as labels for the
 * order, and summed triangle areas show how much masks and clipping cut away. For texture pages,
 * fake ones write a shared log from the threads that decode them, and the log is compared with the
 * expected schedule.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/draw/Mask.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/NullRenderer.h"

namespace engine {
namespace {

class SceneDrawerTest : public EngineTest {
protected:
    /// A world unit is a hundred pixels.
    SceneDrawerTest() { CurrentScene().WorldCamera().SetOrthographicSize(5.68f); }

    /// A square of one unit, told from the others by the red of its tint.
    Node& AddSquare(Node& parent, int red, Vec3 position) {
        // The number goes into the red byte, so it can be read back from the `r` of the square's
        // vertices.
        Node& node = parent.AddChild("square").SetLocalPosition(position);
        auto& renderer = node.Add<SpriteRenderer>(GetSprite("white"));
        renderer.SetDrawSize(Vec2(1));
        renderer.SetColor(Color::Hex(red << 16));
        return node;
    }
    const Painter& Draw() {
        // Built anew on each call, so changes made to the scene since the last one show up.
        drawer.Build(CurrentScene());
        return drawer.Result();
    }
    /// In square pixels.
    float DrawnArea() {
        const Painter& painter = Draw();
        float area = 0;
        // Cutting changes the number and shape of the triangles but not the sum of their areas.
        // Half the cross product of two edges is the area, and abs() makes the winding irrelevant.
        // Things that overlap count twice.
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
    // A child adds its parent's depth: -1 + 2 = 1 is the farthest back, so it is drawn first
    // although its parent comes fourth.
    AddSquare(near, 1, {0, 0, 2});
    AddSquare(World(), 2, {0, 0, 0});
    AddSquare(World(), 3, {0, 0, 0});
    AddSquare(World(), 99, {0, 0, 0}).SetActive(false);

    const Painter& painter = Draw();
    std::vector<int> order;
    // A square has four vertices in one colour, so every fourth one is enough.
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
    // The corner mask takes a quarter, 50 * 50 = 2500. The small one covers 20 * 20 = 400, of
    // which 100 lie in that corner already and must not be taken twice.
    EXPECT_NEAR(DrawnArea(), 10000 - 2500 - 300, 1);
    square.SetLocalRotation(45);
    EXPECT_NEAR(DrawnArea(), 10000 - 2500 - 300, 1);
    // Now the square is in front of both masks, which are at -0.5.
    square.SetLocalDepth(-1);
    EXPECT_NEAR(DrawnArea(), 10000, 1);

    Mask& slice = World().AddChild("slice").Add<Mask>();
    // The third number limits how far back the mask reaches: -1.5 + 0.4 = -1.1 stops short of the
    // square at -1, while 0.6 reaches -0.9 and cuts it.
    slice.Set({{0, 0}, {1, 1}}, -1.5f, 0.4f);
    EXPECT_NEAR(DrawnArea(), 10000, 1);
    slice.Set({{0, 0}, {1, 1}}, -1.5f, 0.6f);
    EXPECT_NEAR(DrawnArea(), 10000 - 2500, 1);
}

TEST_F(SceneDrawerTest, AClippingNodeKeepsItsChildrenInside) {
    Node& view = Canvas().AddChild("view").SetSize(100, 100).SetClipping(true);
    auto& image = view.AddChild("bar").SetSize(200, 20).Add<Image>(GetSprite("white"));
    EXPECT_NEAR(DrawnArea(), 100 * 20, 1);
    // The filled half is 100 wide and ends at the middle of the view, whose edge leaves 50 of it.
    image.SetFillAmount(0.5f);
    EXPECT_NEAR(DrawnArea(), 50 * 20, 1);
}

/// Notes what is done to pages, and in what order. A decoding page waits a while for the one it is told to meet.
struct PageLog {
    // Guards `events` and `decoding`, which several decoding threads change at once.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    // Counts the decodings begun and never goes down, so a page that arrives second still finds
    // the first one counted.
    int decoding = 0;

    void Add(std::string event) {
        // Takes the lock itself, so it must not be called by a thread that holds it. Decode()
        // does, and therefore appends to `events` directly.
        const std::scoped_lock lock(mutex);
        events.push_back(std::move(event));
    }
};

class FakePage final : public Page {
public:
    FakePage(PageLog& log, std::string name, std::size_t bytes, bool waitsForAnother)
        : m_log(log), m_name(std::move(name)), m_bytes(bytes), m_waitsForAnother(waitsForAnother) {}

    std::size_t PendingBytes() const override { return m_texture || m_isDecoded ? 0 : m_bytes; }
    void Decode() override {
        std::unique_lock lock(m_log.mutex);
        ++m_log.decoding;
        m_log.changed.notify_all();
        // Waiting releases the lock and lets the other page in. If none comes within ten seconds
        // the log says "decode alone", so decoding one after the other fails the test instead of
        // hanging it.
        const bool met = !m_waitsForAnother ||
                         m_log.changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_log.decoding > 1; });
        m_log.events.push_back((met ? "decode " : "decode alone ") + m_name);
        m_isDecoded = true;
    }
    platform::Texture& GetTexture(platform::Renderer& renderer) override {
        if (!m_texture) {
            // The longer text appears if the page was never decoded beforehand, which the expected
            // log does not allow. Reading `m_isDecoded` without the lock requires that Decode()
            // has returned.
            m_log.Add(std::string(m_isDecoded ? "upload " : "decode and upload ") + m_name);
            m_texture = renderer.CreateTexture({});
        }
        return *m_texture;
    }

private:
    PageLog& m_log;
    std::string m_name;
    std::size_t m_bytes;
    bool m_waitsForAnother;
    bool m_isDecoded = false;
    std::unique_ptr<platform::Texture> m_texture;
};

TEST_F(SceneDrawerTest, PagesNewToAFrameAreDecodedSideBySideWithinTheMemoryOfTheLargestPage) {
    constexpr std::size_t kMegabyte = 1 << 20;
    PageLog log;
    // The two small ones are decoded together and must meet; the large one fills the allowance alone.
    FakePage a(log, "a", 4 * kMegabyte, true), b(log, "b", 4 * kMegabyte, true), c(log, "c", 30 * kMegabyte, false);
    std::vector<Sprite> sprites;
    for (FakePage* page : {&a, &b, &a, &c}) sprites.push_back({.name = "s", .page = page, .size = Vec2(1)});
    // Pointers are taken only after the vector is full, as push_back may move its elements.
    for (const Sprite& sprite : sprites) Canvas().AddChild("picture").Add<SpriteRenderer>(&sprite);

    NullRenderer renderer;
    drawer.Build(CurrentScene());
    ASSERT_EQ(drawer.Result().Batches().size(), 4);
    drawer.Submit(renderer);
    // The second submission must add nothing to the log, because the pages have their textures by
    // then.
    drawer.Submit(renderer);
    // The largest page sets the allowance at 30 megabytes: a and b need 8 together, and c would
    // make 38, so it waits until both are uploaded. Which of a and b finishes first is up to the
    // threads.
    ASSERT_THAT(std::vector(log.events.begin(), log.events.begin() + 2),
                testing::UnorderedElementsAre("decode a", "decode b"));
    EXPECT_THAT(std::vector(log.events.begin() + 2, log.events.end()),
                testing::ElementsAre("upload a", "upload b", "decode c", "upload c"));
}

}  // namespace
}  // namespace engine
