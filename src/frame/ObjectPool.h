#pragma once

#include <vector>

#include "frame/Engine.h"

/// Copies of templates that are used often and briefly, kept for reuse instead of being destroyed. A copy is free
/// exactly when it is inactive; the pool's own node is where copies are parked.
///
/// Going back to the pool ends a copy's use for good: its tweens, timed calls and routines are dropped and its handles
/// become null, so nothing left over from one use can touch the next.
class Pool : public Component {
public:
    /// False when there is no template or it has a pool already.
    bool CreatePool(const Template* objToPool, int initialPoolSize);

    /// A free copy, moved under `parent` and activated. The caller places it.
    Node* GetObject(const Template* objToPool, Node& parent);
    template <class T>
    T* GetObject(const Template* objToPool, Node& parent) {
        return GetObject(objToPool, parent)->Get<T>();
    }

    /// Takes a copy back, with any other copies that were attached to it.
    void Restore(Node& objToPool);
    /// Takes back every copy of a template, leaving their world placement and so their scale as it is.
    void Restore_Obj(const Template* objToPool);
    /// Switches every copy off where it is, except the lasting ones.
    void Restore_All();

    /// Marks a template whose copies `Restore_All` leaves alone: the board's cells.
    class Lasting final : public Component {};

private:
    struct Copies {
        const Template* recipe;
        std::vector<Handle<Node>> nodes;  ///< Every copy ever made, oldest first.
    };

    Copies* Find(const Template* recipe);
    Node& MakeCopy(const Template& recipe);
    void EndUse(Node& copy);
    void RestoreAttached(Node& node);

    std::vector<Copies> objectPools;
};

/// The pool of the play field, its effects and the display's passing pictures.
class ObjectPool final : public Pool, public Published<ObjectPool> {};

/// The pool of the screens, which has copies of the animal figures ready.
class UIObjectPool final : public Pool, public Published<UIObjectPool> {
public:
    const Template* m_animalLevel1 = nullptr;
    const Template* m_animalLevel5 = nullptr;
    const Template* m_animalLevel10 = nullptr;
    const Template* m_animalLevel50 = nullptr;
    const Template* m_animalLevel100 = nullptr;
    const Template* m_animalLevel500 = nullptr;
    const Template* m_animalLevel1000 = nullptr;

    void OnCreate() override;
};
