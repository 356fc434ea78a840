#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// A callback without arguments; it may be empty.
using Action = std::function<void()>;

/// Clears a one-shot action and then runs it, so that it may set its successor. An empty one does nothing.
inline void RunOnce(Action& action) {
    Action once;
    once.swap(action);
    if (once) once();
}

/// An event with any number of handlers, which run in the order they were added. A handler is known by its listener,
/// which removes it before it goes. Handlers added while the signal is being raised wait for the next time.
template <class... Args>
class Signal {
public:
    void Add(const void* listener, std::function<void(Args...)> handler) {
        m_entries.push_back({listener, std::move(handler)});
    }
    void Remove(const void* listener) {
        for (Entry& entry : m_entries) {
            if (entry.listener == listener) entry.handler = nullptr;
        }
        DropRemoved();
    }
    void Clear() {
        for (Entry& entry : m_entries) entry.handler = nullptr;
        DropRemoved();
    }

    void operator()(Args... args) {
        ++m_raising;
        for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
            // A copy, since a handler may remove itself.
            if (const auto handler = m_entries[i].handler) handler(args...);
        }
        --m_raising;
        DropRemoved();
    }

private:
    struct Entry {
        const void* listener;
        std::function<void(Args...)> handler;
    };

    void DropRemoved() {
        if (m_raising == 0) std::erase_if(m_entries, [](const Entry& entry) { return !entry.handler; });
    }

    std::vector<Entry> m_entries;
    int m_raising = 0;
};

}  // namespace engine
