/*
 * Covers text from markup to pixels: which tags are taken out, how lines are laid out in a
 * rectangle, where links lie, and when glyphs enter the atlas. Layout tests read the mesh that a
 * text makes on demand, so they need no drawing. Atlas tests must step and build the scene, and
 * one compares real screenshots from an offscreen renderer.
 */
#include "engine/Tween.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    static Text& AddText(std::string text, Vec2 box, const TextStyle& style = {.size = 40}) {
        return Canvas().AddChild("Text").SetSize(box).Add<Text>(std::move(text), style);
    }
    void StepAndDraw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            app.Service<SceneDrawer>().Build(CurrentScene());
        }
    }
    GlyphAtlas& Atlas() { return app.Service<GlyphAtlas>(); }
};

// A base class and not a member, because members of DrawnTextTest would be destroyed before its
// bases, and with them before the application.
struct WithRenderer {
    std::unique_ptr<platform::Renderer> renderer = platform::CreateOffscreenRenderer();
};
/// The renderer comes first, as it must outlive the application.
class DrawnTextTest : protected WithRenderer, public TextTest {};

TEST(Markup, TakesOutItsOwnTagsOnly) {
    // Tags that are unknown, unfinished or hold a bad colour stay as text, while a closing tag
    // without a partner is still removed.
    const std::pair<const char*, const char*> cases[] = {
        {"x<s>100</s>\n150", "x100\n150"}, {"1 < 2 > 0 <b>", "1 < 2 > 0 <b>"}, {"<<s>a", "<a"},
        {"</color>a<color=", "a<color="},  {"<color=#12>a", "<color=#12>a"},   {"<link=\"terms\">a</link>", "a"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Markup(text).Plain(), plain);
}

TEST(Markup, ColoursNest) {
    // Indices count the plain text "abcde". The first closing tag ends white and returns to the
    // outer colour at d, while the strike, opened inside white, runs on across it.
    const Markup markup("a<color=#102030>b<color=white><s>c</color>d</s></color>e");
    const std::optional<Color> colors[] = {{}, Color::Hex(0x102030), kWhite, Color::Hex(0x102030), {}};
    for (std::size_t i = 0; i < std::size(colors); ++i) {
        EXPECT_EQ(markup.SpanAt(i).color, colors[i]) << i;
        EXPECT_EQ(markup.SpanAt(i).isStruck, i == 2 || i == 3) << i;
    }
}

TEST_F(TextTest, WrapsAndAlignsInItsRectangleAndFollowsItsSize) {
    Text& text = AddText("one two three four", {200, 300});
    text.SetAlignment(anchor::kTopRight);
    EXPECT_EQ(text.Mesh().lineCount, 2);
    // The rectangle is centred on the node, so its top right corner is at (100, 150).
    EXPECT_NEAR(text.Mesh().bounds.max.x, 100, 0.01);
    EXPECT_NEAR(text.Mesh().bounds.max.y, 150, 0.01);
    EXPECT_EQ(text.PreferredSize(), text.Mesh().bounds.Size());

    // A width of zero means no limit, not a break after every word.
    text.GetNode().SetSize(0, 0);
    EXPECT_EQ(text.Mesh().lineCount, 1);
}

TEST_F(TextTest, BestFitShrinksNoMoreThanItMustAndKeepsWordsWhole) {
    Text& text = AddText("OK", {200, 120});
    text.SetBestFit(true);
    EXPECT_EQ(text.Mesh().size, 40);

    text.SetText("Benachrichtigungen");
    EXPECT_EQ(text.Mesh().lineCount, 1);
    // Between 192 and 200: the word fits the width but is not made smaller than needed.
    EXPECT_NEAR(text.Mesh().bounds.Size().x, 196, 4);

    text.SetText("Match three jellies of one colour to clear them from the board");
    EXPECT_GT(text.Mesh().lineCount, 2);
    EXPECT_LE(text.Mesh().bounds.Size().x, 200);
    EXPECT_LE(text.Mesh().bounds.Size().y, 120);
}

TEST_F(TextTest, FindsALinkOnEveryLineThatItSpans) {
    Text& text = AddText("Lies <link=terms>über\ndas</link> hier", {600, 200});
    const auto linkOfGlyph = [&](int index) { return text.LinkAt(text.Mesh().glyphs.at(index).foot + Vec2(0, 10)); };
    // Neither spaces nor the line break have glyphs: "Lies" takes 0 to 3, the link 4 to 10 over
    // two lines, and "hier" begins at 11.
    EXPECT_EQ(linkOfGlyph(3), "");
    EXPECT_EQ(linkOfGlyph(4), "terms");
    EXPECT_EQ(linkOfGlyph(10), "terms");
    EXPECT_EQ(linkOfGlyph(11), "");
}

TEST_F(TextTest, MakesNoGlyphsWhileItsScaleIsTweenedButDoesOnceItRests) {
    Node& node = AddText("abc", {200, 50}).GetNode().SetLocalScale(0);
    for (const auto& [scale, glyphsAtRest] : {std::pair(1.f, 3u), std::pair(3.f, 6u)}) {
        tween::Scale(node, scale, 0.5f).SetEase(Ease::Linear);
        // The tween takes 30 frames, so 25 are in its middle and 50 well after its end. Going to 3
        // adds three larger glyphs at rest, beside the three made for scale 1.
        StepAndDraw(25);
        EXPECT_EQ(Atlas().GlyphCount(), 3u);
        StepAndDraw(25);
        EXPECT_EQ(Atlas().GlyphCount(), glyphsAtRest);
    }
}

TEST_F(DrawnTextTest, LooksTheSameAfterHundredsOfGlyphsHavePassedThroughABoundedAtlas) {
    const auto screenshot = [&] {
        app.Draw(*renderer);
        return renderer->ReadPixels().pixels;
    };
    Text& text = AddText("Sweet", {0, 0}, {.size = 200, .outlineColor = Color::Hex(0xff0000), .outlineWidth = 0.1f});
    const auto before = screenshot();
    // Opaque pixels alone give 640 * 1136 bytes of 255, one alpha each. The surplus must come from
    // the text, so two empty pictures cannot pass as equal.
    ASSERT_GT(std::ranges::count(before, 255), 640 * 1136 + 20000);

    for (int code = 0x4e00; code < 0x4e00 + 200; ++code) {
        // Spells the code in UTF-8 as three bytes, with six bits in each of the last two: 0x4e00
        // becomes e4 b8 80.
        const char ideograph[] = {char(0xe0 | code >> 12), char(0x80 | (code >> 6 & 63)), char(0x80 | (code & 63)), 0};
        text.SetText(ideograph);
        Step();
        app.Draw(*renderer);
    }
    // Proves that the atlas did reach its limit, without which the comparison would say little.
    EXPECT_EQ(Atlas().PageCount(), GlyphAtlas::kMaxPages);

    text.SetText("Sweet");
    const auto after = screenshot();
    int difference = 0;
    for (std::size_t i = 0; i < after.size(); ++i) difference = std::max(difference, std::abs(after[i] - before[i]));
    EXPECT_LE(difference, 2);
}

}  // namespace
}  // namespace engine
