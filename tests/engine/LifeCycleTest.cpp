/*
 * Pins down the order in which components get their hooks, from creation to the end of the scene.
 * Witness components write each hook into a log that the fixture owns, and tests empty it with
 * TakeLog before the part they are about. Several tests change the tree or quit from inside a hook
 * or timed call, where the engine is in the middle of its own work.
 */
#include <gmock/gmock.h>

#include "engine/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Writes down the life-cycle hooks that it gets.
class Witness : public Component {
public:
    explicit Witness(Log& log) : m_log(log) {}
    // Lets a test act in the middle of OnEnable, while the tree is still being activated.
    Action whenEnabled;

protected:
    void Note(const std::string& what) { m_log.push_back(GetNode().Name() + " " + what); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        RunOnce(whenEnabled);
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    Log& m_log;
};

/// Also writes down the hooks of a step.
class StepWitness final : public Witness {
public:
    using Witness::Witness;

    // Both parameters are taken by value, as the routine goes on after its caller's arguments are
    // gone.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

private:
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateUpdate() override { Note("late"); }
};

// As a member of the fixture, the log would be destroyed before the EngineTest base and so before
// its scene. Bases are destroyed in reverse order, so the first one goes last.
struct WithLog {
    Log log;
};

// The log comes first, so that it outlives the scene that writes to it.
class LifeCycleTest : protected WithLog, public EngineTest {
protected:
    Log TakeLog() { return std::exchange(log, {}); }
};

// The hidden node is created and destroyed with the others but gets no enable, start or disable.
// The second step and the second Background event must add nothing.
TEST_F(LifeCycleTest, ASceneIsCreatedWholeBeforeAnythingRunsAndEndsTheSameWay) {
    app.RegisterScene("Stage", [&](Scene& scene) {
        scene.World().AddChild("a").Add<Witness>(log);
        scene.World().AddChild("hidden").SetActive(false).Add<Witness>(log);
        scene.Canvas().AddChild("b").Add<Witness>(log);
    });
    app.LoadScene("Stage");
    Step(2);
    EXPECT_THAT(TakeLog(),
                ElementsAre("a create", "hidden create", "b create", "a enable", "b enable", "a start", "b start"));

    app.Post({platform::Event::Type::Background});
    app.Post({platform::Event::Type::Background});
    app.Post({platform::Event::Type::Foreground});
    EXPECT_THAT(TakeLog(), ElementsAre("a pause", "b pause", "a resume", "b resume"));

    app.LoadScene("Empty");
    EXPECT_THAT(TakeLog(), ElementsAre("a disable", "b disable", "a destroy", "hidden destroy", "b destroy"));
}

TEST_F(LifeCycleTest, AStepRunsItsPhasesInOrder) {
    auto& witness = World().AddChild("w").Add<StepWitness>(log);
    // Gets the first start of "w" out of the way, so that the step under test shows its phases
    // alone.
    Step();
    // These are set up in a different order from the one in which they run, so the log cannot come
    // out right by mere order of registration.
    witness.StartRoutine(witness.NoteAfter(EndOfFrame(), "end of frame"));
    witness.CallAfter(0, [&] { log.push_back("timed call"); });
    witness.StartRoutine(witness.NoteAfter(NextFrame(), "routine"));
    witness.StartRoutine(witness.NoteAfter(FixedStep(), "after fixed"));
    tween::Scale(World(), 2, 0).OnComplete([&] { log.push_back("tween"); });
    World().AddChild("new").Add<Witness>(log);
    TakeLog();

    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("w fixed", "w after fixed", "new start", "w update", "timed call", "w routine",
                                       "tween", "w animate", "w late", "w end of frame"));
    Step(60);
    // Sixty steps make one second, which holds fifty fixed updates, so some steps run without one.
    EXPECT_EQ(std::ranges::count(log, "w fixed"), 50);
}

TEST_F(LifeCycleTest, AHookMayRearrangeTheTreeThatIsBeingActivated) {
    Node& parent = World().AddChild("parent").SetActive(false);
    auto& first = parent.AddChild("first").Add<Witness>(log);
    Node& second = parent.AddChild("second");
    second.Add<StepWitness>(log);
    // The list of children shrinks and grows while the parent is walking through it. The second
    // node is destroyed before its turn, so it must not be enabled.
    first.whenEnabled = [&] {
        second.Destroy();
        for (int i = 0; i < 20; ++i) parent.AddChild("filler");
    };
    const Handle<Node> handle = &second;
    TakeLog();

    parent.SetActive(true);
    // The handle is empty at once, although the node's destroy hook does not run until the step.
    EXPECT_FALSE(handle);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("first enable", "first start", "second destroy"));
    EXPECT_EQ(parent.Find("second"), nullptr);
}

TEST_F(LifeCycleTest, ANodeAndItsParentCanBeDestroyedInOneStep) {
    Node& parent = World().AddChild("parent");
    Node& child = parent.AddChild("child");
    // Ten steps go past 0.1 seconds, so the call would fire if it outlived its node.
    child.Add<Witness>(log).CallAfter(0.1f, [] { FAIL(); });
    TakeLog();
    child.Destroy();
    parent.Destroy();
    Step(10);
    EXPECT_THAT(TakeLog(), ElementsAre("child disable", "child destroy"));
}

TEST_F(LifeCycleTest, QuittingWaitsForTheEndOfTheStepAndHappensOnce) {
    // Quit is called in the middle of a step, so "asked" has to come before "w quit". The later
    // step and the second Quit add nothing.
    World().AddChild("w").Add<Witness>(log).CallAfter(0, [&] {
        app.Quit();
        log.push_back("asked");
    });
    TakeLog();
    Step(2);
    app.Quit();
    EXPECT_THAT(TakeLog(), ElementsAre("w start", "asked", "w quit"));
}

TEST_F(LifeCycleTest, AManagerIsPublishedForTheLifeOfItsScene) {
    struct Manager : Component, Published<Manager> {};
    auto& manager = World().Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &manager);
    app.LoadScene("Empty");
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
}  // namespace engine
