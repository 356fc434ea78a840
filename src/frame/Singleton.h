#pragma once

#include "engine/Scene.h"

/// The base of a manager that is there whenever it is asked for: the scene's own if it has one, or else one that is
/// made on the spot, on a node of its own named `T::kTypeName`.
template <class T>
class Singleton : public engine::Component, private engine::Published<Singleton<T>> {
public:
    static T* Instance() {
        if (Singleton* instance = engine::Published<Singleton>::Instance()) return static_cast<T*>(instance);
        return &engine::CurrentScene().World().AddChild(T::kTypeName).template Add<T>();
    }

private:
    friend class engine::Published<Singleton>;
};
