/*
 * Checks the values that tweens and sequences pass through and the frames in which their callbacks
 * run. ExpectPath steps the app and samples x as it goes, so successive calls continue the same
 * motion. NoteFrame records when a callback came. Moves are linear, so the expected values can be
 * worked out in the head.
 */
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float x, float seconds) { return tween::LocalMoveX(node, x, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }
    /// Checks x after each of some more twentieths of a second.
    void ExpectPath(const std::vector<float>& expected) {
        std::vector<float> path;
        while (path.size() < expected.size()) {
            // Three steps of a sixtieth of a second make the twentieth.
            Step(3);
            path.push_back(X());
        }
        EXPECT_THAT(path, Pointwise(FloatNear(1e-3f), expected));
    }
    Action NoteFrame() {
        return [this] { frames.push_back(static_cast<int>(FrameCount())); };
    }

    Node& node = World().AddChild("node");
    std::vector<int> frames;
};

TEST_F(TweenTest, ItReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween move = MoveX(0.3f, 0.1f).SetDelay(0.1f).OnComplete(NoteFrame());
    Step(3);
    // The node is moved during the delay, which ends at step 6. The move then starts from 100.3
    // and not from 0, and is halfway, at 50.3, by step 9.
    node.SetLocalPosition(100.3f, 0);
    ExpectPath({100.3f, 50.3f});
    Step(10);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_THAT(frames, ElementsAre(12));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, Loops) {
    // One loop lasts four samples. The ninth shows that the value stays where the second loop left
    // it.
    const std::pair<LoopType, std::vector<float>> cases[] = {
        {LoopType::Restart, {1, 2, 3, 4, 1, 2, 3, 4, 4}},
        {LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
        {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
    };
    for (const auto& [type, path] : cases) {
        node.SetLocalPosition(0, 0);
        MoveX(4, 0.2f).SetLoops(2, type);
        ExpectPath(path);
    }
}

TEST_F(TweenTest, ASequencePlaysItsEntriesInTurnInEveryLoop) {
    tween::Sequence(node)
        .AppendCallback(NoteFrame())
        .Append(MoveX(2, 0.1f))
        .AppendInterval(0.1f)
        .Append(MoveX(0, 0.1f))
        .InsertCallback(0.15f, NoteFrame())
        .SetLoops(2)
        .OnComplete(NoteFrame());
    ExpectPath({1, 2, 2, 2, 1, 0, 1, 2, 2, 2, 1, 0, 0});
    // A loop lasts 0.3 seconds, or 18 steps. The callbacks come in steps 1 and 9, again 18 steps
    // later in 19 and 27, and the end in 36. The one inserted at 0.15 falls into the interval and
    // does not lengthen the loop.
    EXPECT_THAT(frames, ElementsAre(1, 9, 19, 27, 36));
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsEntries) {
    tween::Sequence(node).Append(MoveX(2, 0.1f)).Append(MoveX(10, 0.1f)).SetLoops(kForever, LoopType::Yoyo);
    // The second move starts from the 2 where the first one ended, and on the way back the path
    // goes through 2 again.
    ExpectPath({1, 2, 6, 10, 6, 2, 1, 0, 1, 2, 6});
}

TEST_F(TweenTest, RelativeMovesAddUp) {
    tween::Sequence(node)
        .Insert(0, tween::MoveBy(node, {4, 0, 0}, 0.2f).SetEase(Ease::Linear))
        .Insert(0, tween::MoveBy(node, {10, 0, 0}, 0.1f).SetEase(Ease::Linear))
        .Insert(0.1f, tween::MoveBy(node, {-10, 0, 0}, 0.1f).SetEase(Ease::Linear));
    // The moves overlap and add up: 1 + 5 = 6, then 2 + 10 = 12, then 3 + 10 - 5 = 8, and finally
    // 4 + 10 - 10 = 4.
    ExpectPath({6, 12, 8, 4});
}

TEST_F(TweenTest, PausingReversingRewindingAndRetargeting) {
    const auto place = [this](float x) { node.SetLocalPosition(x, 0); };
    const Tween count = tween::Value(node, 0, 4, 0.2f, place).SetEase(Ease::Linear);
    ExpectPath({1, 2});
    count.Pause();
    ExpectPath({2});
    count.PlayBackwards();
    ExpectPath({1, 0, 0});
    count.PlayForward();
    ExpectPath({1});
    count.Rewind();
    ExpectPath({0});
    count.PlayForward();
    ExpectPath({1, 2});
    // The new goal is approached from the current value, 2, over the full 0.2 seconds, hence ten
    // more with each sample.
    count.Retarget(42);
    ExpectPath({12, 22, 32, 42, 42});
}

TEST_F(TweenTest, ATweenDiesWithItsOwnerButOutlivesAMereTarget) {
    MoveX(100, 0.2f).OnComplete([] { FAIL(); });
    // This tween moves the node but belongs to the world, so it still completes, in step 12, after
    // the node is destroyed. The sequence below does so in step 18.
    tween::LocalMoveY(node, 100, 0.2f).SetOwner(World()).OnComplete(NoteFrame());
    tween::Sequence(World()).Append(tween::Scale(node, 5, 0.3f)).OnComplete(NoteFrame());
    Step(2);
    node.Destroy();
    Step(20);
    EXPECT_THAT(frames, ElementsAre(12, 18));
}

TEST_F(TweenTest, ASequenceThatEndsItsOwnOwnerGoesNoFurther) {
    // The first callback ends the owner, so neither the second one nor the completion may run.
    tween::Sequence(node).AppendCallback([&] { node.Recycle(); }).AppendCallback(NoteFrame()).OnComplete(NoteFrame());
    Step(2);
    EXPECT_TRUE(frames.empty());
}

TEST(CurveTest, PassesThroughItsKeysAlongTheirTangents) {
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
    const Curve arch{{0, 0}, {0.5f, 0.25f}, {1, 0}};
    // A quarter lies midway between the first two keys, so the value is midway between 0 and 0.25.
    // Beyond the last key, at 1.5, that key's value holds.
    EXPECT_FLOAT_EQ(arch.Evaluate(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(arch.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(arch.Evaluate(1.5f), 0);
}

}  // namespace
}  // namespace engine
