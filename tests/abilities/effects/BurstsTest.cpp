/*
 * Checks the particle bursts, the components that return an effect to the pool, and the figures
 * that play an animation on use. A test plays an effect into the field, reads which sprites,
 * frames or colours it shows, and counts the steps until it is back in the pool. Since finished
 * effects leave the field, the one just played can be found as its first child. Several tests use
 * the same pooled copy twice, because what a first use leaves behind would show only in the
 * second.
 */
#include "EffectTest.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/SpineAniPlay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "match/pieces/ItemManager.h"

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 0.25f};

class BurstsTest : public EffectTest {
protected:
    /// Three grey systems, the longest of 2.5 s, on a sheet of twelve frames in bundles of two.
    ParticleManager& TakeSample() { return *pool.GetObject<ParticleManager>(m_sample, field); }

    static std::vector<Color> ColorsOf(const ParticleManager& effect) {
        std::vector<Color> colors;
        colors.reserve(effect.m_ListParticle.size());
        // In the order of the effect's own list, which is also the order in which tints are dealt
        // out.
        for (const ParticleSystem* system : effect.m_ListParticle) colors.push_back(system->GetColor());
        return colors;
    }

    /// The names of the sprites that an effect's particles show.
    static std::vector<std::string> ShownBy(Node& effect) {
        std::vector<std::string> names;
        effect.ForEachNode([&](Node& node) {
            auto* system = node.Get<ParticleSystem>();
            // Nodes without a particle system are passed over, so a burst that sprays nothing
            // gives an empty list.
            if (!system) return;
            for (const auto& particle : system->LiveParticles(0.01f)) names.push_back(particle.sprite->name);
        });
        return names;
    }

private:
    const Template* m_sample = engine::CurrentScene().AddTemplate("Sample", [](Node& node) {
        auto& manager = node.Add<ParticleManager>();
        manager.m_ImageTotalCnt = 12;
        manager.m_ImageBundleCnt = 2;
        // Duration and lifetime add up to 1.5, 2.5 and 1 s. The longest is deliberately not the
        // first, so an effect that looked only at that one would return too early.
        for (const auto& [duration, lifetime] : {std::pair{1.f, 0.5f}, {0.5f, 2.f}, {0.f, 1.f}}) {
            manager.m_ListParticle.push_back(&node.AddChild("System").Add<ParticleSystem>(
                engine::ParticleSettings{.duration = duration, .lifetime = lifetime, .color = kGrey}));
        }
    });
};

TEST_F(BurstsTest, AnIndexChoosesTheFramesOfItsBundle) {
    ParticleManager& effect = TakeSample();
    const auto framesOfSecondSystem = [&](int index) {
        effect.Play(Vec3(0), index, 0);
        const engine::Between frame = effect.m_ListParticle[1]->Frame();
        // The range is kept as fractions of the sheet, so times 12 and rounded it gives frame
        // numbers.
        return std::pair{std::lround(frame.min * 12), std::lround(frame.max * 12)};
    };
    // Index 3 begins at frame 3 * 2 = 6, and the second system takes the next one, 7.
    EXPECT_THAT(framesOfSecondSystem(3), testing::Pair(7, 7));
    effect.m_ImageRandom = true;
    effect.m_ImageRandomCnt = 4;
    // The random range begins at the bundle, 1 * 2 = 2, and is 4 frames wide.
    EXPECT_THAT(framesOfSecondSystem(1), testing::Pair(2, 6));
    // From frame 10 a width of 4 would run past the 12 frames of the sheet, so the single frame 10
    // is expected.
    EXPECT_THAT(framesOfSecondSystem(5), testing::Pair(10, 10));
    effect.m_One_MatSystem = false;
    // With the switch off, Play leaves the frames alone, so the range from the call before is
    // still there. This check depends on that order.
    EXPECT_THAT(framesOfSecondSystem(0), testing::Pair(10, 10));
}

TEST_F(BurstsTest, TintsAreDealtOutInTurnAndUndoneHoweverTheEffectEnds) {
    ParticleManager& effect = TakeSample();
    effect.Play({1, 2, 3}, {kRed, kBlue}, -2);
    // The last argument is added to the depth: 3 - 2 = 1.
    EXPECT_EQ(effect.GetNode().Position(), Vec3(1, 2, 1));
    // Three systems share two tints, so the third starts again with red. Each keeps its own alpha
    // of 0.25.
    EXPECT_EQ(ColorsOf(effect), (std::vector{kRed.WithAlpha(0.25f), kBlue.WithAlpha(0.25f), kRed.WithAlpha(0.25f)}));
    // 2.5 s, the longest of the three systems, at 60 steps a second.
    EXPECT_EQ(StepsToReturn(effect.GetNode()), 150);
    EXPECT_THAT(ColorsOf(effect), testing::Each(kGrey));

    // The same copy again, now cut short by the pool and not left to end by itself. The tint has
    // to be undone on that way too.
    ASSERT_EQ(&TakeSample(), &effect);
    effect.Play(Vec3(0), kBlue, 1.5f, -2);
    EXPECT_EQ(effect.m_ListParticle[2]->GetNode().LocalScale(), Vec2(1.5f));
    pool.Restore_All();
    EXPECT_THAT(ColorsOf(effect), testing::Each(kGrey));
}

TEST_F(BurstsTest, APieceBurstsInItsOwnColourOnly) {
    int color = 0;
    for (const char* name : {"red", "yellow", "green", "blue", "purple", "orange"}) {
        // The names above follow the values of ColorType from 1 on; 0 is skipped because the count
        // goes up before the cast.
        effects.PieceEffect(Vec3(0), static_cast<ColorType>(++color));
        const auto shown = ShownBy(field.Child(0));
        EXPECT_GT(shown.size(), 3u);
        // The flash is the one sprite that all colours may share.
        EXPECT_THAT(shown, testing::Each(testing::AnyOf(testing::HasSubstr(name), "fx_flash")));
        // Runs the effect to its end, so that the next colour is the first child again.
        StepsToReturn(field.Child(0));
    }
}

TEST_F(BurstsTest, ALollyCagePlaysOneSprayOrNoneAndReturnsEitherWay) {
    effects.LollyCageEffect(Vec3(0), 1);
    effects.LollyCageEffect(Vec3(0), 3);
    EXPECT_THAT(ShownBy(field.Child(0)), testing::Contains("shard_lolly_02"));
    EXPECT_THAT(ShownBy(field.Child(0)), testing::Not(testing::Contains("shard_lolly_01")));
    // Index 3 has no spray to wait for, yet the effect must leave the field like the other.
    EXPECT_THAT(ShownBy(field.Child(1)), testing::IsEmpty());
    game.Frames(60);
    EXPECT_EQ(field.ChildCount(), 0);
}

TEST_F(BurstsTest, EveryBurstShowsAtOnceAndIsOverWhenItReturns) {
    using M = EffectManager;
    const std::vector<void (M::*)(Vec3)> plain{
        &M::BombEffect,      &M::BombBigEffect,         &M::SpiralEffect,
        &M::DonutEffect,     &M::SmokeEffect,           &M::JamEffect,
        &M::JewelTreeEffect, &M::ItemChangeEffect,      &M::BonusItemChangeEffect,
        &M::BigBrustEffect,  &M::RainbowBigBrustEffect, &M::ItemSpecialEffect};
    const std::vector<void (M::*)(Vec3, int)> indexed{&M::TimeBombEffect,  &M::WaferEffect,   &M::BreadEffect,
                                                      &M::LollyCageEffect, &M::IceCageEffect, &M::IceCreamEffect,
                                                      &M::CakeEffect,      &M::CrackerEffect, &M::BottleEffect,
                                                      &M::ChameleonEffect, &M::S_TreeEffect,  &M::SteleHideEffect};
    const auto check = [&] {
        Node& effect = field.Child(0);
        EXPECT_THAT(ShownBy(effect), testing::Not(testing::IsEmpty())) << effect.Name();
        float longest = 0;
        // The longest system is worked out from the effect itself, so new timings need no change
        // here. Returning too early would cut particles off, and returning too late would keep an
        // empty effect out of the pool.
        effect.ForEachNode([&](Node& node) {
            const auto* system = node.Get<ParticleSystem>();
            if (system) longest = std::max(longest, system->Duration() + system->Lifetime());
        });
        const float shownFor = static_cast<float>(StepsToReturn(effect)) * kDeltaTime;
        EXPECT_NEAR(shownFor, longest, kDeltaTime) << effect.Name();
    };
    for (const auto play : plain) {
        std::invoke(play, effects, Vec3(0));
        check();
    }
    for (const auto play : indexed) {
        // An index at which each of these shows something. A lolly cage at 3 sprays nothing and
        // would fail the first check.
        std::invoke(play, effects, Vec3(0), 2);
        check();
    }
}

TEST_F(BurstsTest, ReturnedCopiesAreUsedAgain) {
    const auto burstSixty = [&] {
        // All sixty are out at the same time, which forces the pool to build sixty copies in the
        // first round.
        for (int i = 0; i < 60; ++i) effects.PieceEffect(Vec3(0), ColorType::RED);
        EXPECT_EQ(field.ChildCount(), 60);
        game.Frames(60);
        return engine::CurrentScene().NodesCreated();
    };
    const int warm = burstSixty();
    // The second round may not create a single node: every copy has to come from those returned.
    EXPECT_EQ(burstSixty(), warm);
}

TEST_F(BurstsTest, TheSparklePlaysOnlyThePartsAskedFor) {
    ItemEffect& effect = *effects.GetDefaultEffect();
    effect.Play(Vec3(0), ItemEffectType::Ring | ItemEffectType::Flash, ColorType::GREEN);
    EXPECT_TRUE(effect.Ring->IsPlaying() && effect.Flash->IsPlaying());
    EXPECT_FALSE(effect.Shine->IsPlaying() || effect.Powder->IsPlaying());
    EXPECT_EQ(effect.Ring->GetColor(), ItemManager::Instance()->GetColor(ColorType::GREEN));
    // 90 steps are 1.5 s, after which the effect returns although only two of its parts have
    // played.
    EXPECT_EQ(StepsToReturn(effect.GetNode()), 90);
}

TEST_F(BurstsTest, ReturnComponentsTimeEveryUseAfresh) {
    engine::Scene& scene = engine::CurrentScene();
    const Template* timed =
        scene.AddTemplate("Timed", [](Node& node) { node.Add<EffectRestore>().RestoreTime = 0.5f; });
    const Template* animated = scene.AddTemplate("Animated", [](Node& node) {
        node.Add<AnimatorRestore>();
        // The animator sits on a child, so the component on the root has to find it below itself.
        node.AddChild("Body").Add<Animator>().AddState({.name = "Pop", .length = 0.25f});
    });
    // A timer that ran on from the first use would end the second one early.
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(StepsToReturn(*pool.GetObject(timed, field)), 30);
        EXPECT_EQ(StepsToReturn(*pool.GetObject(animated, field)), 15);
    }
}

TEST_F(BurstsTest, AFigureOnTheCanvasPlaysItsAnimationAsItsSettingSaysAndRestsWhenHidden) {
    struct Case {
        SpineAniPlay::PlayType playType;
        std::string animation;
        std::vector<bool> playsInUse;  ///< Whether it plays in each of two uses.
    };
    // The only animation is called "wave", so "jump" below stands for a name that the figure does
    // not have.
    const auto data =
        std::make_shared<engine::SkeletonData>(engine::SkeletonData({}, {}, {{.name = "wave", .length = 1}}));
    for (const auto& [playType, animation, playsInUse] : {Case{SpineAniPlay::PlayType::onEnable, "wave", {true, true}},
                                                          {SpineAniPlay::PlayType::onStart, "wave", {true, false}},
                                                          {SpineAniPlay::PlayType::none, "wave", {false, false}},
                                                          {SpineAniPlay::PlayType::onEnable, "jump", {false, false}}}) {
        // The animation belongs in the name because onEnable occurs twice, and two templates must
        // not share one.
        const std::string name = "Figure" + std::to_string(static_cast<int>(playType)) + animation;
        const Template* figure = engine::CurrentScene().AddTemplate(name, [data, playType, animation](Node& node) {
            auto& player = node.Add<SpineAniPlay>();
            player.skeletonGraphic = &node.Add<Skeleton>(data);
            player.startingAnimation = animation;
            player.playType = playType;
            player.timeScale = 2;
        });
        // Both uses get the same copy from the pool, which is why onStart plays in the first and
        // not in the second.
        for (const bool plays : playsInUse) {
            Node& node = *pool.GetObject(figure, field);
            game.Frames(1);
            const Skeleton& skeleton = *node.Get<Skeleton>();
            EXPECT_EQ(skeleton.AnimationName(), plays ? "wave" : "");
            game.Frames(28);
            // At double speed one second takes 30 steps. After 1 + 28 it is still running, and two
            // frames later it is over. A figure that plays nothing counts as complete from the
            // start.
            EXPECT_EQ(skeleton.IsComplete(), !plays);  // twice as fast, and once only
            game.Frames(2);
            EXPECT_TRUE(skeleton.IsComplete());
            // A looping animation would never end by itself, so an empty name afterwards shows
            // that the return has stopped it.
            node.Get<SpineAniPlay>()->skeletonGraphic->Play("wave", {.loops = true});
            pool.Restore(node);
            EXPECT_EQ(skeleton.AnimationName(), "");
        }
    }
}

}  // namespace
