#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// What a node shares with the handles to it.
struct Life {
    bool exists = true;
    std::uint32_t use = 0;  ///< Goes up each time the node goes back to its pool.
};

/// A pointer to a node or component that becomes null once its object is destroyed or has gone back to its pool, and
/// stays null when the pool hands the object out again. Hold one across every wait.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : m_object(object) {  // NOLINT(google-explicit-constructor): stands in for a pointer
        if (!object) return;
        m_life = object->GetLife();
        m_use = m_life->use;
    }

    T* Get() const { return Exists() && m_life->use == m_use ? m_object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    /// The object in whatever use it is now; null only when it has been destroyed.
    T* InAnyUse() const { return Exists() ? m_object : nullptr; }

private:
    bool Exists() const { return m_life && m_life->exists; }

    T* m_object = nullptr;
    std::shared_ptr<const Life> m_life;
    std::uint32_t m_use = 0;
};

}  // namespace engine
