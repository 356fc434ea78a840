/*
 * Takes copies of templates from a pool, gives them back in different ways and checks what the
 * next user receives. Parked copies are children of the pool's node and copies in use go under
 * `field`. Effects of an earlier use are set to fire after 0.1 s, so one that survives the return
 * fails the test while it steps on.
 */
#include "frame/ObjectPool.h"
#include "support/EngineTest.h"

namespace {

class ObjectPoolTest : public EngineTest {
protected:
    static Routine FailLater() {
        co_await Seconds(0.1f);
        ADD_FAILURE() << "a routine of an earlier use went on";
    }

    const Template piece{"Piece", [](Node& node) { node.AddChild("Body").Add<Component>(); }};
    const Template blink{"Blink", [](Node&) {}};
    const Template cell{"Cell", [](Node& node) { node.Add<Pool::Lasting>(); }};
    ObjectPool& pool = World().AddChild("Pool").Add<ObjectPool>();
    Node& field = World().AddChild("Field");
};

TEST_F(ObjectPoolTest, TheFirstFreeCopyIsReusedAndADestroyedOneNever) {
    EXPECT_FALSE(pool.CreatePool(nullptr, 1));
    EXPECT_TRUE(pool.CreatePool(&piece, 2));
    EXPECT_FALSE(pool.CreatePool(&piece, 5));
    EXPECT_EQ(pool.GetNode().ChildCount(), 2);

    Node* first = pool.GetObject(&piece, field);
    Node* second = pool.GetObject(&piece, field);
    // The pool was made with two copies, so this one is added on demand.
    Node* third = pool.GetObject(&piece, field);
    first->Destroy();
    // The third is returned before the second, yet the second is handed out: the order in the pool
    // decides, not the order of return.
    pool.Restore(*third);
    pool.Restore(second->SetLocalScale(3));
    Step();
    EXPECT_EQ(pool.GetObject(&piece, field), second);
    EXPECT_EQ(second->LocalScale(), Vec2(1));
    EXPECT_TRUE(second->IsActiveInHierarchy());
    EXPECT_EQ(second->Parent(), &field);
}

TEST_F(ObjectPoolTest, NothingOfAnEarlierUseTouchesAReusedCopy) {
    // The last way goes past the pool: a copy that is merely switched off also counts as free.
    const std::vector<std::function<void(Node&)>> waysBack{
        [&](Node& copy) { pool.Restore(copy); },
        [&](Node&) { pool.Restore_Obj(&piece); },
        [&](Node&) { pool.Restore_All(); },
        [&](Node& copy) { copy.SetActive(false); },
    };
    for (const auto& giveBack : waysBack) {
        Node& copy = *pool.GetObject(&piece, field);
        Node& body = copy.Child(0);
        Component& behaviour = body.ComponentAt(0);
        tween::Scale(body, 9, 0.1f).OnComplete([] { FAIL(); });
        // This sequence belongs to `field`, which stays active, so returning the copy has to end
        // the move itself.
        tween::Sequence(field).Append(tween::LocalMoveX(copy, 9, 0.1f));
        behaviour.CallAfter(0.1f, [] { FAIL(); });
        behaviour.StartRoutine(FailLater());
        const Node* attached = pool.GetObject(&blink, body);
        const Handle<Component> handle = &behaviour;

        giveBack(copy);
        ASSERT_EQ(pool.GetObject(&piece, field), &copy);
        // Twenty steps are a third of a second, well past the 0.1 s of everything started above.
        Step(20);
        EXPECT_FALSE(handle);
        EXPECT_EQ(body.LocalScale(), Vec2(1));
        EXPECT_EQ(copy.LocalPosition().x, 0);
        EXPECT_FALSE(attached->IsActive());
        EXPECT_EQ(body.ChildCount(), 0);
        // Frees the copy for the next round, which expects to start with one in its original
        // state.
        pool.Restore(copy);
    }
}

TEST_F(ObjectPoolTest, RestoringAllSparesTheCellsAndParksNothing) {
    // A handle, so that a destroyed cell would show as empty instead of leaving a dangling
    // pointer.
    const Handle<Node> kept = pool.GetObject(&cell, field);
    Node* other = pool.GetObject(&piece, field);
    pool.Restore_All();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(other->IsActive());
    // Switched off where it was, not moved back under the pool.
    EXPECT_EQ(other->Parent(), &field);
}

}  // namespace
