/*
 * Starts particle systems in the world and examines their live particles after a counted number of
 * steps, sixty to a second. Playing() gives each system the same sheet of twelve frames and starts
 * it, and Count() reads how many particles live. Expected values come from arithmetic on rate,
 * delay and lifetime, or from a fine simulation.
 */
#include <set>

#include "engine/draw/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Playing(ParticleSettings settings) {
        for (const Sprite& frame : sheet) settings.frames.push_back(&frame);
        auto& system = World().AddChild("Particles").Add<ParticleSystem>(std::move(settings));
        system.Play();
        return system;
    }
    static std::size_t Count(ParticleSystem& system) { return system.LiveParticles(1).size(); }

    // The sprites are equal in content, so a frame is told by its address within the sheet.
    const std::vector<Sprite> sheet{12, Sprite{.size = {10, 10}}};
};

TEST_F(ParticleSystemTest, AParticleFliesAsIfItHadBeenSimulated) {
    for (const float drag : {0.f, 3.f}) {
        auto& system = Playing({.burst = 1, .direction = 90, .speed = 300, .gravity = 500, .drag = drag});
        Step(30);
        double height = 0, speed = 300;
        // Integrates the same half second in 50000 slices of 1e-5 s. Without drag the height comes
        // to 300 * 0.5 - 500 * 0.25 / 2 = 87.5, which the scale of 0.01 turns into 0.875.
        for (int i = 0; i < 50000; ++i) {
            speed -= (500 + drag * speed) * 1e-5;
            height += speed * 1e-5;
        }
        EXPECT_NEAR(system.LiveParticles(0.01f)[0].position.y, height / 100, 1e-3) << drag;
    }
}

TEST_F(ParticleSystemTest, ABurstComesAfterItsDelayAndOnlyOnce) {
    auto& system = Playing({.burst = 5, .delay = 0.25f, .lifetime = 0.5f});
    // The delay ends at step 15 and the lifetime at step 45. The checks at 14, 16 and 46 keep a
    // step away from the edges.
    Step(14);
    EXPECT_EQ(Count(system), 0u);
    EXPECT_TRUE(system.IsPlaying());
    Step(2);
    EXPECT_EQ(Count(system), 5u);
    Step(30);
    EXPECT_EQ(Count(system), 0u);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopKeepsUpItsNumbersAndDiesOutWhenStopped) {
    auto& system = Playing({.rate = 20, .loops = true, .prewarm = true, .lifetime = 1.01f});
    Step();
    EXPECT_EQ(Count(system), 20u);
    // A birth every three steps and a life of 1.01 s keep 20 alive here. 6000 steps are a whole
    // number of births, so the count is taken at the same phase as before.
    Step(6000);
    EXPECT_EQ(Count(system), 20u);
    system.Stop();
    // Stopping ends the births only. Half the particles outlive 30 steps, and after 61, or 1.017
    // s, the last has gone.
    Step(30);
    EXPECT_EQ(Count(system), 10u);
    Step(31);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    system.GetNode().SetActive(false).SetActive(true);
    EXPECT_EQ(Count(system), 0u);
}

TEST_F(ParticleSystemTest, FractionsOfTheSheetChooseExactlyTheirFrames) {
    auto& system = Playing({.burst = 200});
    const auto shown = [&](Between fraction) {
        system.SetFrame(fraction);
        std::set<int> frames;
        for (const auto& particle : system.LiveParticles(1)) frames.insert(int(particle.sprite - sheet.data()));
        return frames;
    };
    // The product may be rounded to just below the frame's edge and must still give that frame.
    for (int frame = 0; frame < 12; ++frame) EXPECT_EQ(shown(float(frame) * (1.f / 12)), std::set{frame});
    // The upper end is exclusive: 6/12 does not bring in frame 6.
    EXPECT_EQ(shown({2.f / 12, 6.f / 12}), (std::set{2, 3, 4, 5}));
    EXPECT_EQ(shown({0, 1}).size(), 12u);
}

TEST_F(ParticleSystemTest, OnlyParticlesInWorldSpaceStayBehind) {
    for (const bool staysBehind : {false, true}) {
        auto& system = Playing({.burst = 1, .isInWorldSpace = staysBehind});
        Step();
        // Positions are relative to the node, so a particle left behind at 0 is now at -3.
        system.GetNode().SetLocalPosition(3, 0);
        Step(10);
        EXPECT_NEAR(system.LiveParticles(1)[0].position.x, staysBehind ? -3 : 0, 1e-4);
    }
}

TEST_F(ParticleSystemTest, LookingAtParticlesDrawsNoRandomNumbers) {
    auto& system = Playing({.burst = 9, .speed = {1, 9}});
    // A copy of the generator, taken once the system plays. Both give the same next number only if
    // nothing was drawn in between.
    Random untouched = LooksRandom();
    Step(5);
    const Vec2 position = system.LiveParticles(1)[4].position;
    EXPECT_EQ(system.LiveParticles(1)[4].position, position);
    EXPECT_EQ(LooksRandom().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
