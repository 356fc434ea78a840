/*
 * Checks the moving effects step by step: twin beams, lightning, the ghost's wisp, the sprite beam
 * and the rainbow's mover, and at the end the curve arithmetic. Each effect is taken from the
 * pool, started with its positions and times, and then advanced by counted frames at 60 a second.
 * Positions, colours and scales are compared at chosen moments, and StepsToReturn closes most
 * tests by counting how long the effect still stays out. The frame counts within a test add up, so
 * changing one shifts every later check.
 */
#include <array>
#include <span>

#include "EffectTest.h"
#include "abilities/effects/Bezier.h"
#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/RainbowMoveEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "match/pieces/GhostItem.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"

namespace {

using BeamsTest = EffectTest;

TEST_F(BeamsTest, HeadsFlyApartAlongTheirLineWhileTheTrailsFade) {
    struct Case {
        // A member pointer, so that one loop can fire each kind of line. LineCEffect is listed
        // twice because it lights both diagonals, 2 and 3.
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
        // The heads ease out along a sine: sin(90° / 3) is 0.5, so 5 units here are half of a way
        // of 10.
        game.Frames(20);  // a third of the time, half of the way
        // The first head goes along the direction and the second against it. Whatever depth is
        // passed in, here 7, the beam is drawn at -1.5.
        EXPECT_LT(glm::distance(beam.alpha->GetNode().Position(), Vec3(Vec2(1, 2) + 5.f * direction, -1.5f)), 0.01);
        EXPECT_LT(glm::distance(beam.beta->GetNode().Position(), Vec3(Vec2(1, 2) - 5.f * direction, -1.5f)), 0.01);
        EXPECT_EQ(beam.beta->GetSprite()->name, "beam_head_blue");
        EXPECT_EQ(beam.beta_Trail_Color->ribbon.startColor, ItemManager::Instance()->GetColor(ColorType::BLUE));
        game.Frames(30);
        EXPECT_LT(beam.beta_Trail_Color->ribbon.startColor.a, 0.05);
        // With the 20 and 30 frames before, the effect is out for 90 steps, or 1.5 s.
        EXPECT_EQ(StepsToReturn(effect.GetNode()), 40);
    }
}

TEST_F(BeamsTest, ABeamThatWasCutShortDoesNotShowInTheNextUse) {
    TwinLineEffect& effect = *effects.GetTwinLineEffect();
    effect.LineXEffect(Vec3(0), ColorType::None, 1);
    game.Frames(10);
    pool.Restore_All();
    // The pool has to hand out the same copy again, or the last check would look at a fresh one
    // and prove nothing.
    ASSERT_EQ(effects.GetTwinLineEffect(), &effect);
    effect.LineYEffect(Vec3(0), ColorType::RED, 1);
    // The first use was stopped after 10 frames with its horizontal line still lit; the second
    // lights only the vertical one.
    EXPECT_FALSE(effect.lineObjects[0].lineObject->IsActive());
}

TEST_F(BeamsTest, LightningFollowsItsEndsAndCompletesOnceEvenIfOneHasGone) {
    RainbowConvertEffect& bolt = *effects.GetRainbowConvertEffect();
    Node& end = At({2, 0, 0});
    int completions = 0;
    bolt.SetInfo(At(Vec3(0)), end, 0.41f, 0.4f, RainbowConvertEffect::Follow_Object, [&] { ++completions; });
    // Moved after the start, so an end at x = 3 shows that the bolt follows the node and does not
    // keep its first position.
    end.SetPosition({3, 0, 0});
    game.Frames(5);
    end.Destroy();
    // 0.41 s is 24.6 steps, so after 5 + 20 frames the time is just up. The completion comes with
    // the 26th.
    game.Frames(20);
    // The node is gone by now, and the bolt stays at the last place where it was seen.
    EXPECT_EQ(bolt.LineRenderer->Points().back(), Vec2(3, 0));
    EXPECT_EQ(completions, 0);
    game.Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(bolt.LineRenderer->Points().empty());
    EXPECT_EQ(StepsToReturn(bolt.GetNode()), 17);
    // Counted again after the return, since giving the copy back must not report a second
    // completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(BeamsTest, LightningCanSweepAndStepThroughItsFrames) {
    RainbowConvertEffect& bolt = *effects.GetRainbowConvertEffect();
    bolt.Vibration = 0.5f;
    bolt.LineRow = 2;
    bolt.LineCol = 4;
    // The sheet has 2 rows of 4 frames, so frame 6 is the third in the second row, at offset (2/4,
    // 1/2). Frame 7 follows, and then the count wraps to 0.
    bolt.StartFrame = 6;
    // With no time between redraws there is a new one in every step, so each pass of the loop sees
    // the next frame.
    bolt.Duration = 0;
    bolt.SetInfo(At(Vec3(0)), At({2, 0, 0}), 1, 0.4f, RainbowConvertEffect::None, {});

    std::vector<Vec2> offsets;
    std::vector<float> bends;
    for (int redraw = 0; redraw < 12; ++redraw, game.Frames(1)) {
        offsets.push_back(bolt.LineRenderer->Frame().min);
        bends.push_back(bolt.LineRenderer->Points()[1].y);
        if (redraw > 0) {
            // One redraw moves the bend by at most Vibration times the height, 0.5 * 0.4 = 0.2.
            // From one extreme to the other takes four redraws, so twelve are enough to meet both.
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
    // Half way along in x, one unit out in y. The absolute value leaves open to which side it
    // bows.
    EXPECT_LT(glm::distance(glm::abs(wisp.GetNode().Position()), Vec3(2, 1, 1)), 0.01);
    game.Frames(25);
    EXPECT_LT(glm::distance(wisp.GetNode().Position(), Vec3(4, 0, -1)), 0.01);
    // 15 + 25 + 20 frames make one second, the last part of it spent waiting on the target.
    EXPECT_EQ(StepsToReturn(wisp.GetNode()), 20);
}

/// The plainer beam, with a plain piece's pictures standing for its sprites of the six colours.
class SpriteBeamsTest : public EffectTest {
protected:
    LineEffect& TakeBeam() { return *pool.GetObject<LineEffect>(m_beam, field); }

private:
    // Must stay declared before the template, whose builder reads these pictures through the
    // fixture whenever a copy is made.
    std::vector<const Sprite*> m_pictures = ItemManager::Instance()->CreateItem(ItemType::Normal)->List_KindSprite;
    const Template* m_beam = engine::CurrentScene().AddTemplate("SpriteBeam", [this](Node& node) {
        auto& beam = node.Add<LineEffect>();
        beam.m_ListLineSpr = beam.m_ListLineShotSpr = beam.m_ListLineBigSpr = m_pictures;
        // The parts are plain pointers in the effect, so each is given a hidden child of its own.
        // Playing a line then has to switch on the ones it needs.
        for (SpriteRenderer** part : {&beam.LineX, &beam.LineY, &beam.LineCL, &beam.LineCR, &beam.LineShot1,
                                      &beam.LineShot2, &beam.LineShot3, &beam.LineShot4, &beam.LineBig_Sprite}) {
            *part = &node.AddChild("Part").SetActive(false).Add<SpriteRenderer>();
        }
    });
};

TEST_F(SpriteBeamsTest, StretchesAndFadesWhileItsShotsFlyAndIsBackAfterASecond) {
    using enum LineEffect::LineType;
    struct Case {
        LineEffect::LineType line;   ///< `CrossLT` for a bonus cross: short shots, and 1.4 x 7 in 0.6 s.
        std::vector<Vec3> shotEnds;  ///< Local, from the first shot of the line on.
        int shotSteps;
        int halfSteps;  ///< Of the stretch.
        float halfLength;
    };
    const Case cases[] = {
        {LineX, {{-7, 0, -0.5f}, {7, 0, -0.5f}}, 6, 36, 15.5f},
        {LineY, {{0, 7, -0.5f}, {0, -7, -0.5f}}, 6, 36, 15.5f},
        {CrossLT, {{-1.4f, 1.4f, -1}, {1.4f, 1.4f, -1}, {-1.4f, -1.4f, -1}, {1.4f, -1.4f, -1}}, 12, 18, 5.4f},
    };
    for (const auto& [line, shotEnds, shotSteps, halfSteps, halfLength] : cases) {
        LineEffect& beam = TakeBeam();
        beam.bshot = true;
        const Vec3 place(1, 2, 5);
        if (line == LineX) beam.LineXEffect(place, ColorType::None);
        if (line == LineY) beam.LineYEffect(place, ColorType::None);
        if (line == CrossLT) beam.LineCEffect(place, ColorType::None, true);
        EXPECT_EQ(beam.GetNode().Position(), Vec3(1, 2, -1.5f));
        const SpriteRenderer& stretched = line == LineX ? *beam.LineX : line == LineY ? *beam.LineY : *beam.LineCR;
        const std::array allShots{beam.LineShot1, beam.LineShot2, beam.LineShot3, beam.LineShot4};
        // The horizontal line uses shots 1 and 2, the vertical one 3 and 4, and the cross all
        // four. The span points into the array above, which therefore needs a name of its own.
        const std::span shots(allShots.begin() + (line == LineY ? 2 : 0), shotEnds.size());
        for (const SpriteRenderer* shot : shots) EXPECT_EQ(shot->GetSprite(), stretched.GetSprite());

        // One step before the shots arrive they must still show, and one step after it they must
        // be hidden.
        game.Frames(shotSteps - 1);
        for (const SpriteRenderer* shot : shots) EXPECT_TRUE(shot->GetNode().IsActive());
        game.Frames(2);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_LT(glm::distance(shots[i]->GetNode().LocalPosition(), shotEnds[i]), 0.01) << i;
            EXPECT_FALSE(shots[i]->GetNode().IsActive());
        }

        game.Frames(halfSteps - shotSteps - 1);
        EXPECT_NEAR(stretched.GetNode().LocalScale().y, halfLength, 0.2);
        EXPECT_NEAR(stretched.GetColor().a, 1, 0.05);  // it begins to fade now
        EXPECT_EQ(StepsToReturn(beam.GetNode()), 60 - halfSteps);
    }
}

TEST_F(SpriteBeamsTest, ItsBigSpriteSwellsOnceAndTheEffectStaysForItsCaller) {
    LineEffect& beam = TakeBeam();
    beam.CombineBrust_Sprite({1, 2, 0}, ColorType::GREEN, true);
    const Node& big = beam.LineBig_Sprite->GetNode();
    EXPECT_EQ(beam.GetNode().Position(), Vec3(1, 2, -2.5f));
    EXPECT_FLOAT_EQ(big.LocalRotation(), 45);
    EXPECT_FLOAT_EQ(big.LocalScale().x, 0.3f);
    // 0.74 s is 44.4 steps, so after 46 the growth from 0.3 to 1 is complete.
    game.Frames(46);  // 0.14 s still, then 0.6 s of growth
    EXPECT_NEAR(big.LocalScale().x, 1, 0.001);
    EXPECT_TRUE(big.IsActive());
    game.Frames(18);  // and 0.3 s more
    EXPECT_FALSE(big.IsActive());
    game.Frames(200);
    // Only the sprite is hidden at the end. The effect does not go back to the pool by itself, so
    // whoever plays it has to return it.
    EXPECT_TRUE(beam.GetNode().IsActive());
}

TEST_F(BeamsTest, AMoverFliesToItsTargetWhichThenSwellsAndTrembles) {
    const Template* mover =
        engine::CurrentScene().AddTemplate("Mover", [](Node& node) { node.Add<RainbowMoveEffect>(); });
    auto& effect = *pool.GetObject<RainbowMoveEffect>(mover, field);
    Node& target = At({3, 0, 0});
    effect.SetInfo(At({0, 0, 1}), target, 0.5f);
    EXPECT_EQ(effect.GetNode().Position(), Vec3(0, 0, 0.85f));
    // Changed after the start to tell two moments apart: the target is put back at x = 3, where it
    // was at the start, but the flight aims at 3.5, where it is at take-off.
    target.SetPosition({3.5f, 0, 0}).SetLocalScale(0.5f).SetActive(false);

    game.Frames(5);  // it sets off after 0.1 s
    EXPECT_EQ(effect.GetNode().Position(), Vec3(0, 0, 0.85f));
    game.Frames(27);  // the target is put back after 0.5 s
    EXPECT_TRUE(target.IsActive());
    EXPECT_EQ(target.Position(), Vec3(3, 0, 0));
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1);
    // The delay of 0.1 s and the flight of 0.5 s take 36 steps, and this is the 38th.
    game.Frames(6);  // it has landed where the target was when it set off, and the target trembles
    EXPECT_LT(glm::distance(effect.GetNode().Position(), Vec3(3.5f, 0, -2)), 0.001);
    const float before = target.Position().x;
    game.Frames(1);
    EXPECT_NEAR(std::abs(target.Position().x - before), 0.05, 0.001);

    game.Frames(31);  // for 0.5 s, the shorter of the flight and the swell
    EXPECT_NEAR(target.LocalScale().x, 1.2, 0.001);
    // The trembling may leave it up to 0.05 off its place, and the rest of the tolerance is for
    // rounding.
    EXPECT_NEAR(target.Position().x, 3, 0.051);
    EXPECT_EQ(StepsToReturn(effect.GetNode()), 44);
    const float resting = target.Position().x;
    game.Frames(2);
    // Once the effect has returned, the target must no longer be moved.
    EXPECT_EQ(target.Position().x, resting);
}

TEST(BezierTest, PassesThroughTheKnownPoints) {
    EXPECT_EQ(Bezier::Bezier2<Vec3>({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vec3(1, 1, 0));
    // The two middle points are offsets from the ends, not places: here they stand for (1, 4) and
    // (5, 4), which gives x = 3 at half time. Taken as places they would give 0.75.
    const Bezier arch{{1, 0, 0}, {0, 4, 0}, {0, 4, 0}, {5, 0, 0}};
    EXPECT_EQ(arch.GetPointAtTime(0.5f), Vec3(3, 3, 0));
    EXPECT_EQ(arch.GetPointAtTime(1), arch.p3);
}

}  // namespace
