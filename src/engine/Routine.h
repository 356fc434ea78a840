#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// What a routine waits for. Made by the functions below and given to `co_await`.
struct Wait {
    enum class Kind { Steps, FixedStep, EndOfFrame };

    Kind kind = Kind::Steps;
    std::int64_t steps = 1;
};

inline Wait NextFrame() {
    return {};
}
/// Goes on in the first step that is at least that much later, and never in this one.
Wait Seconds(float seconds);
/// Goes on after the hooks of the next fixed step.
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Goes on after the late hooks of this step; of the next step when it is there already.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Work that goes on over several steps, written as a coroutine and run by `Component::StartRoutine`. It may
/// `co_await` a `Wait`, or another routine, which then runs inside it. To wait for a condition, write
/// `while (!done) co_await NextFrame();`.
///
/// A routine is a named function that takes its arguments by value: the captures of a coroutine lambda and reference
/// arguments dangle after the first wait. When a routine is stopped its locals are destroyed where it waits.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        struct Waiting : std::suspend_always {};
        struct Calling : std::suspend_always {
            Frame inner;
            void await_resume() const {
                if (inner.promise().error) std::rethrow_exception(inner.promise().error);
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Waiting await_transform(Wait wait) const;
        Calling await_transform(Routine inner) const;
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend class Routines;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// A routine or timed call that was started. It may be dropped, or kept for longer than the routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<RoutineState> m_state;
};

}  // namespace engine
