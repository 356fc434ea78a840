/*
 * Plays the blink over a piece and the combo caption frame by frame and checks what they show.
 * Both come from the object pool and go back to it by themselves, so the tests count the steps
 * until the return. They then take an effect again to see that nothing of its earlier use is left.
 */
#include "EffectTest.h"
#include "abilities/effects/ComboText.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/SkeletonClone.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "frame/widgets/ArchedText.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

class SignsTest : public EffectTest {
protected:
    // Made after the base constructor has set the game field, since bases are built before
    // members.
    Item& piece = *ItemManager::Instance()->CreateItem(ItemType::Normal);
};

TEST_F(SignsTest, ABlinkGoesBetweenBlackAndColourAndFollowsThePiecesSprite) {
    effects.SignEffect(&piece, 0.5f, 1);
    SignEffect& blink = *piece.GetNode().GetInChildren<SignEffect>();
    piece.SetSprite(3);
    for (const float brightness : {0.f, 1.f, 0.f}) {
        EXPECT_NEAR(blink.m_Sr->GetColor().r, brightness, 0.01);
        game.Frames(6);
    }
    EXPECT_EQ(blink.m_Sr->GetSprite(), piece.List_KindSprite[3]);
    // The loop has used 3 x 6 = 18 frames, and 12 more make 30, which is the 0.5 s asked for at 60
    // frames a second.
    EXPECT_EQ(StepsToReturn(blink.GetNode()), 12);
}

TEST_F(SignsTest, AFiguresCopyIsGoneAfterTheBlinkEvenIfThePieceWentFirst) {
    piece.m_SpriteRender->GetNode().AddChild("Figure").Add<Skeleton>(
        std::make_shared<engine::SkeletonData>(engine::SkeletonData({}, {}, {})));
    effects.SignEffect(&piece, 0.5f, 1);
    Node& blink = piece.GetNode().GetInChildren<SignEffect>()->GetNode();
    EXPECT_EQ(blink.GetInChildren<SkeletonCloneRenderer>()->GetColor(), engine::kBlack);
    StepsToReturn(blink);
    EXPECT_EQ(blink.ChildCount(), 0);

    effects.SignEffect(&piece, 0.5f, 1);
    pool.Restore(piece.GetNode());
    // The reference still means the node of the first blink. It can be active again only if the
    // pool gives that node to this new target, and no figure's copy may come with it.
    effects.SignEffect(&At(Vec3(0)).Add<SpriteRenderer>(), 0.5f, 1);
    game.Frames(1);
    EXPECT_TRUE(blink.IsActiveInHierarchy());
    EXPECT_EQ(blink.ChildCount(), 0);
}

TEST_F(SignsTest, OneCaptionShowsForASecondAndFades) {
    const auto take = [&] { return pool.GetObject<ComboText>(UI_ThreeMatch::Instance()->PF_ComboText, field); };
    // The second 2 shows that a caption can be played again at full alpha, the 5 that another one
    // does not stay visible beside it.
    for (const int index : {2, 2, 5}) {
        ComboText& combo = *take();
        combo.Play(index);
        game.Frames(60);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(combo.text_ArchedText[i]->GetNode().IsActive(), i == index);
        EXPECT_NEAR(combo.text_ArchedText[index]->textComponent->GetColor().a, 1, 0.001);
        EXPECT_EQ(StepsToReturn(combo.GetNode()), 18);
    }
    ComboText& combo = *take();
    // Captions have the indexes 0 to 5, so 6 has none and the node is inactive at once, before any
    // frame.
    combo.Play(6);
    EXPECT_FALSE(combo.GetNode().IsActive());
}

}  // namespace
