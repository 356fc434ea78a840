#include "EffectTest.h"
#include "abilities/effects/Bezier.h"
#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "match/pieces/GhostItem.h"
#include "match/pieces/ItemManager.h"

namespace {

using BeamsTest = EffectTest;

TEST_F(BeamsTest, HeadsFlyApartAlongTheirLineWhileTheTrailsFade) {
    struct Case {
        void (TwinLineEffect::*fire)(Vec3, ColorType, float);
        int line;
        Vec2 direction;
    };
    for (const auto& [fire, line, direction] : {Case{&TwinLineEffect::LineXEffect, 0, {-1, 0}},
                                                {&TwinLineEffect::LineYEffect, 1, {0, 1}},
                                                {&TwinLineEffect::LineCEffect, 2, glm::normalize(Vec2(-1, 1))},
                                                {&TwinLineEffect::LineCEffect, 3, glm::normalize(Vec2(1, 1))}}) {
        TwinLineEffect& effect = *effects.GetTwinLineEffect();
        const TwinLineEffect::LineObject& beam = effect.lineObjects[line];
        (effect.*fire)({1, 2, 7}, ColorType::BLUE, 3);
        game.Frames(20);  // a third of the time, half of the way
        EXPECT_LT(glm::distance(beam.alpha->GetNode().Position(), Vec3(Vec2(1, 2) + 5.f * direction, -1.5f)), 0.01);
        EXPECT_LT(glm::distance(beam.beta->GetNode().Position(), Vec3(Vec2(1, 2) - 5.f * direction, -1.5f)), 0.01);
        EXPECT_EQ(beam.beta->GetSprite()->name, "beam_head_blue");
        EXPECT_EQ(beam.beta_Trail_Color->ribbon.startColor, ItemManager::Instance()->GetColor(ColorType::BLUE));
        game.Frames(30);
        EXPECT_LT(beam.beta_Trail_Color->ribbon.startColor.a, 0.05);
        EXPECT_EQ(StepsToReturn(effect.GetNode()), 40);
    }
}

TEST_F(BeamsTest, AShortBeamEndsAtItsReach) {
    TwinLineEffect& effect = *effects.GetTwinLineEffect();
    const TwinLineEffect::LineObject& beam = effect.lineObjects[3];
    effect.ShortLineCEffect({1, 2, 0}, ColorType::RED, 0.8f, 1.6f);
    game.Frames(23);  // of 24
    EXPECT_NEAR(glm::distance(Vec2(beam.alpha->GetNode().Position()), Vec2(1, 2)), 1.6, 0.01);
    EXPECT_TRUE(effect.lineObjects[2].lineObject->IsActive());
    game.Frames(2);
    EXPECT_FALSE(beam.lineObject->IsActive());
}

TEST_F(BeamsTest, ABeamThatWasCutShortDoesNotShowInTheNextUse) {
    TwinLineEffect& effect = *effects.GetTwinLineEffect();
    effect.LineXEffect(Vec3(0), ColorType::None, 1);
    game.Frames(10);
    pool.Restore_All();
    ASSERT_EQ(effects.GetTwinLineEffect(), &effect);
    effect.LineYEffect(Vec3(0), ColorType::RED, 1);
    EXPECT_FALSE(effect.lineObjects[0].lineObject->IsActive());
}

TEST_F(BeamsTest, LightningFollowsItsEndsAndCompletesOnceEvenIfOneHasGone) {
    RainbowConvertEffect& bolt = *effects.GetRainbowConvertEffect();
    Node& end = At({2, 0, 0});
    int completions = 0;
    bolt.SetInfo(At(Vec3(0)), end, 0.41f, 0.4f, RainbowConvertEffect::Follow_Object, [&] { ++completions; });
    end.SetPosition({3, 0, 0});
    game.Frames(5);
    end.Destroy();
    game.Frames(20);
    EXPECT_EQ(bolt.LineRenderer->Points().back(), Vec2(3, 0));
    EXPECT_EQ(completions, 0);
    game.Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(bolt.LineRenderer->Points().empty());
    EXPECT_EQ(StepsToReturn(bolt.GetNode()), 17);
    EXPECT_EQ(completions, 1);
}

TEST_F(BeamsTest, LightningCanSweepAndStepThroughItsFrames) {
    RainbowConvertEffect& bolt = *effects.GetRainbowConvertEffect();
    bolt.Vibration = 0.5f;
    bolt.LineRow = 2;
    bolt.LineCol = 4;
    bolt.StartFrame = 6;
    bolt.Duration = 0;
    bolt.SetInfo(At(Vec3(0)), At({2, 0, 0}), 1, 0.4f, RainbowConvertEffect::None, {});

    std::vector<Vec2> offsets;
    std::vector<float> bends;
    for (int redraw = 0; redraw < 12; ++redraw, game.Frames(1)) {
        offsets.push_back(bolt.LineRenderer->Frame().min);
        bends.push_back(bolt.LineRenderer->Points()[1].y);
        if (redraw > 0) {
            EXPECT_LE(std::abs(bends[redraw] - bends[redraw - 1]), 0.2001f);
        }
    }
    offsets.resize(4);
    EXPECT_EQ(offsets, (std::vector<Vec2>{{0.5f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0.25f, 0}}));
    EXPECT_FLOAT_EQ(std::ranges::max(bends), 0.4f);
    EXPECT_FLOAT_EQ(std::ranges::min(bends), -0.4f);
}

TEST_F(BeamsTest, AWispBowsOutByAUnitAndWaitsOnItsTarget) {
    auto& ghost = dynamic_cast<GhostItem&>(*ItemManager::Instance()->CreateItem(ItemType::Ghost));
    ghost.m_startPos.clear();
    ghost.GetNode().SetPosition(Vec3(0));
    GhostEffect& wisp = *effects.GetGhostEffect();
    wisp.SetInfo(ghost, At({4, 0, 0}), 4, 1);
    game.Frames(15);
    EXPECT_LT(glm::distance(glm::abs(wisp.GetNode().Position()), Vec3(2, 1, 1)), 0.01);
    game.Frames(25);
    EXPECT_LT(glm::distance(wisp.GetNode().Position(), Vec3(4, 0, -1)), 0.01);
    EXPECT_EQ(StepsToReturn(wisp.GetNode()), 20);
}

TEST(BezierTest, PassesThroughTheKnownPoints) {
    EXPECT_EQ(Bezier::Bezier2<Vec3>({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vec3(1, 1, 0));
    const Bezier arch{{1, 0, 0}, {0, 4, 0}, {0, 4, 0}, {5, 0, 0}};
    EXPECT_EQ(arch.GetPointAtTime(0.5f), Vec3(3, 3, 0));
    EXPECT_EQ(arch.GetPointAtTime(1), arch.p3);
}

}  // namespace
