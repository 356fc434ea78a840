#include "frame/ObjectPool.h"

#include <algorithm>

namespace {

/// Tells the copies of a pool from the other nodes that may hang below one.
class PooledCopy final : public Component {};

}  // namespace

Pool::Copies* Pool::Find(const Template* recipe) {
    const auto found = std::ranges::find(objectPools, recipe, &Copies::recipe);
    return found == objectPools.end() ? nullptr : &*found;
}

Node& Pool::MakeCopy(const Template& recipe) {
    // Built inactive, so that a parked copy never counts as one in play, even for a moment.
    Node& copy = GetNode().Instantiate({recipe.name, [&recipe](Node& node) {
                                            recipe.build(node);
                                            node.SetActive(false).Add<PooledCopy>();
                                        }});
    Find(&recipe)->nodes.emplace_back(&copy);
    return copy;
}

bool Pool::CreatePool(const Template* objToPool, int initialPoolSize) {
    if (!objToPool || Find(objToPool)) return false;
    objectPools.push_back({objToPool});
    for (int i = 0; i < initialPoolSize; ++i) MakeCopy(*objToPool);
    return true;
}

Node* Pool::GetObject(const Template* objToPool, Node& parent) {
    CreatePool(objToPool, 1);
    auto& nodes = Find(objToPool)->nodes;
    std::erase_if(nodes, [](const Handle<Node>& node) { return !node.InAnyUse(); });
    const auto free =
        std::ranges::find_if(nodes, [](const Handle<Node>& node) { return !node.InAnyUse()->IsActive(); });
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the destroyed copies were dropped just above.
    Node& copy = free != nodes.end() ? *free->InAnyUse() : MakeCopy(*objToPool);
    // Its last user may simply have switched it off.
    EndUse(copy);
    copy.SetParent(parent);
    return &copy.SetActive(true);
}

void Pool::EndUse(Node& copy) {
    copy.SetActive(false);
    RestoreAttached(copy);
    copy.Recycle();
}

void Pool::RestoreAttached(Node& node) {
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        if (child.Get<PooledCopy>()) {
            Restore(child);
        } else {
            RestoreAttached(child);
        }
    }
}

void Pool::Restore(Node& objToPool) {
    EndUse(objToPool);
    objToPool.SetParent(GetNode());
    objToPool.SetLocalScale(1);
}

void Pool::Restore_Obj(const Template* objToPool) {
    const Copies* copies = Find(objToPool);
    if (!copies) return;
    for (const Handle<Node>& node : std::vector(copies->nodes)) {
        Node* copy = node.InAnyUse();
        if (!copy) continue;
        EndUse(*copy);
        copy->SetParentKeepingWorld(GetNode());
    }
}

void Pool::Restore_All() {
    // Over a copy of the lists: switching a copy off may run code that takes another.
    for (const Copies& copies : std::vector(objectPools)) {
        for (const Handle<Node>& node : copies.nodes) {
            Node* copy = node.InAnyUse();
            if (copy && copy->IsActive() && !copy->Get<Lasting>()) EndUse(*copy);
        }
    }
}

void UIObjectPool::OnCreate() {
    constexpr int kCopiesOfEach = 5;
    for (const Template* animal : {m_animalLevel1, m_animalLevel5, m_animalLevel10, m_animalLevel50, m_animalLevel100,
                                   m_animalLevel500, m_animalLevel1000}) {
        CreatePool(animal, kCopiesOfEach);
    }
}
