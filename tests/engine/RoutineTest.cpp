/*
 * Checks when routines go on after a wait and what stops them. Routines write frame numbers into
 * notes, so a test can compare the very steps in which they ran. A step is a sixtieth of a second,
 * so 0.05 seconds take three.
 */
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    Routine NoteFrameAfter(float seconds) {
        co_await Seconds(seconds);
        notes.push_back(static_cast<int>(FrameCount()));
    }
    Routine Outer() {
        // The negative marks cannot be mistaken for frame numbers.
        notes.push_back(-1);
        co_await NoteFrameAfter(0.05f);
        co_await NoteFrameAfter(0.05f);
        notes.push_back(-2);
    }
    /// Holds on to the token for as long as it lives.
    Routine DoThenWait(Action action, std::shared_ptr<int> token) {
        co_await NextFrame();
        action();
        notes.push_back(*token);
        co_await NextFrame();
        ADD_FAILURE() << "went on after being stopped";
    }
    // Wraps a routine in another one, so that stopping or failing has to work through both.
    Routine Call(Routine inner) { co_await std::move(inner); }

    Node& node = World().AddChild("owner");
    Component& owner = node.Add<Component>();
    std::vector<int> notes;
};

TEST_F(RoutineTest, AWaitEndsInTheFirstStepThatIsLateEnough) {
    for (const float seconds : {0.f, 0.06f, 0.1f, 0.3f, 0.9f}) owner.StartRoutine(NoteFrameAfter(seconds));
    Step(60);
    EXPECT_THAT(notes, ElementsAre(1, 4, 6, 18, 54));
}

// The second inner routine starts in step 3, where the first one ends, so it finishes in step 6
// and not later.
TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndAnInnerRoutineCostsNoExtraStep) {
    const RoutineHandle handle = owner.StartRoutine(Outer());
    EXPECT_THAT(notes, ElementsAre(-1));
    Step(6);
    EXPECT_THAT(notes, ElementsAre(-1, 3, 6, -2));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatEndsItsOwnOwnerRunsToItsNextWaitAndIsFreed) {
    const std::vector<Action> ways{
        [&] { node.SetActive(false).SetActive(true); },
        [&] { World().SetActive(false).SetActive(true); },
        [&] { owner.StopAllRoutines(); },
        [&] { node.Recycle(); },
        [&] { node.Destroy(); },
    };
    // Destroy has to be the last way, as the node and its owner are used again in each round.
    for (const Action& way : ways) {
        const auto token = std::make_shared<int>(7);
        notes.clear();
        owner.StartRoutine(Call(DoThenWait(way, token)));
        // A second routine of the same owner, which must be stopped before it can note anything.
        owner.StartRoutine(NoteFrameAfter(0));
        Step();
        // The routines hold copies of the token, so a count of one proves that they have been
        // freed.
        EXPECT_EQ(token.use_count(), 1);
        Step(3);
        EXPECT_THAT(notes, ElementsAre(7));
    }
}

TEST_F(RoutineTest, AnInactiveNodeStartsNoRoutineButKeepsItsTimedCalls) {
    owner.CallAfter(0.1f, [&] { notes.push_back(1); });
    owner.CallAfter(0.1f, [&] { notes.push_back(2); }).Stop();
    node.SetActive(false);
    // Outer would note -1 as soon as it started, so the missing mark shows that it did not.
    owner.StartRoutine(Outer());
    Step(10);
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(RoutineTest, AnErrorInAnInnerRoutineComesOutOfTheStep) {
    // The token may be null, as the action throws before it is read.
    owner.StartRoutine(Call(DoThenWait([] { throw std::runtime_error("broken"); }, nullptr)));
    EXPECT_THROW(Step(), std::runtime_error);
}

}  // namespace
}  // namespace engine
