/*
 * Tests the widgets that act on a Text component: TextLocalization picks its words and font,
 * ArchedText bends its mesh, and AniText fades it and hands its node back to a pool. The results
 * are read from the built mesh, from the colour or from the node's active state. One test also
 * shapes every row of the text table in eight languages to find characters without a glyph.
 */
#include "engine/text/TextMesh.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/data/TableDataManager.h"
#include "frame/widgets/AniText.h"
#include "frame/widgets/ArchedText.h"
#include "frame/widgets/TextLocalization.h"
#include "scenes/Look.h"
#include "support/EngineTest.h"

namespace {

class TextWidgets : public EngineTest {
protected:
    TableDataManager& LoadTexts() {
        // The manager sits on an inactive node and serves here to carry m_zipCode, which is set
        // before the table is loaded.
        World().AddChild("GameManager").SetActive(false).Add<GameManager>().m_zipCode = settings.Text("zipCode");
        TableDataManager::Instance()->Load_LocalizingTable();
        return *TableDataManager::Instance();
    }
};

using Language = TableDataManager::Language;

TEST_F(TextWidgets, LabelsFollowTheLanguageWhileShownAndCatchUpWhenShownAgain) {
    TableDataManager& tables = LoadTexts();
    const auto addLabel = [] { return &look::Label(Canvas(), "Label", 1005, look::kBody, {0, 0}, {200, 50}); };
    Text* shown = addLabel();
    Text* hidden = addLabel();
    hidden->GetNode().SetActive(false);
    // A destroyed label must not be reached by the ChangeCall below.
    addLabel()->GetNode().Destroy();
    Step();
    EXPECT_EQ(shown->GetText(), "Next");
    EXPECT_EQ(shown->Font(), "Fredoka One");
    const auto latinFace = shown->Mesh().glyphs.at(0).id.face;

    tables.CurrentLanguage(Language::KO);
    // This reaches only the labels that are active. The hidden one keeps its old words and takes
    // the new ones when its node is activated, without a step in between.
    TextLocalization::ChangeCall();
    EXPECT_EQ(shown->GetText(), "다음");
    EXPECT_EQ(hidden->GetText(), "Next");
    hidden->GetNode().SetActive(true);
    EXPECT_EQ(hidden->GetText(), "다음");

    // The same Latin letters now come from another face, which shows that the font changed along
    // with the words.
    hidden->SetText("Next");
    EXPECT_NE(hidden->Mesh().glyphs.at(0).id.face, latinFace);
}

TEST_F(TextWidgets, NoShippedTextHasACharacterThatTheFontsLack) {
    TableDataManager& tables = LoadTexts();
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_FALSE(tables.m_LocalizingData.empty());
    for (const Language language : {Language::KO, Language::EN, Language::JA, Language::ZH_TW, Language::DE,
                                    Language::FR, Language::ES, Language::PT}) {
        tables.CurrentLanguage(language);
        const platform::ShapingOptions options{
            .font = settings.Text(language == Language::KO ? "fonts.ONE Mobile POP" : "fonts.Fredoka One")};
        for (const LocalizingT& row : tables.m_LocalizingData) {
            const std::string text = tables.GetLocalizeText(row.index);
            for (const platform::ShapedLine& line : app.Service<platform::Fonts>().Shape(text, options)) {
                for (const platform::ShapedGlyph& glyph : line.glyphs) {
                    // On failure the text is printed from the character that has no glyph.
                    EXPECT_NE(glyph.id.index, platform::Fonts::kMissingGlyph) << text.substr(glyph.source);
                }
            }
        }
    }
}

TEST_F(TextWidgets, AnArchedTextRisesInTheMiddleAndStaysBentUntilDisabled) {
    Node& node = Canvas().AddChild("Caption");
    Text& text = node.Add<Text>("first");
    auto& arch = node.Add<ArchedText>();
    // Builds the mesh for the first text, so that the arch has to be applied again after the
    // change below.
    text.Mesh();
    text.SetText("HHHHH");
    // How far the bend moves a glyph's foot upwards from where it stood in the straight line.
    const auto lift = [&](int index) {
        const auto& glyph = text.Mesh().glyphs.at(index);
        return (glyph.transform * glyph.foot - glyph.foot).y;
    };
    EXPECT_NEAR(lift(2), 25, 0.01);
    EXPECT_NEAR(lift(0), 2.6, 0.01);
    // The first letter's baseline climbs and the last one's falls, so the letters turn with the
    // curve and are not merely shifted.
    EXPECT_GT(text.Mesh().glyphs.front().transform.xAxis.y, 0.1);
    EXPECT_LT(text.Mesh().glyphs.back().transform.xAxis.y, -0.1);

    arch.SetEnabled(false);
    EXPECT_EQ(lift(2), 0);
}

TEST_F(TextWidgets, AnAniTextFadesAfterASecondAndTheFirstPlayToEndReturnsIt) {
    auto& pool = World().AddChild("Pool").Add<ObjectPool>();
    const Template* recipe = engine::CurrentScene().AddTemplate(
        "Popup", [](Node& node) { node.Add<AniText>().Text = &node.Add<Text>("+100"); });
    // A pool of one, so that the next request after the return has to give the same popup.
    pool.CreatePool(recipe, 1);
    AniText& popup = *pool.GetObject<AniText>(recipe, World());
    popup.Play();
    Step(58);
    EXPECT_EQ(popup.Text->GetColor().a, 1);
    Step(12);
    EXPECT_LT(popup.Text->GetColor().a, 0.5);
    // The second play starts at step 70, while the first is fading. The first still ends on time,
    // by step 80, and returns the popup.
    popup.Play();
    Step(10);
    EXPECT_FALSE(popup.GetNode().IsActive());

    ASSERT_EQ(pool.GetObject<AniText>(recipe, World()), &popup);
    // The second play would have ended by step 150, and these steps reach 170. The popup has not
    // been played in its new use, so only a leftover ending could switch it off.
    Step(90);
    EXPECT_TRUE(popup.GetNode().IsActive()) << "the second play must not end the next use";
}

}  // namespace
