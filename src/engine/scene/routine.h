#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tamrel {

/// What a routine waits for: `co_await Wait::Seconds(2)`. No wait ends in the pass in which it began.
struct Wait {
    enum class Kind { GameTime, UnscaledTime, FixedStep, EndOfFrame, Count };

    static Wait NextFrame() { return Seconds(0); }
    static Wait Seconds(double seconds) { return {Kind::GameTime, seconds}; }
    static Wait UnscaledSeconds(double seconds) { return {Kind::UnscaledTime, seconds}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }

    /// After everything has been drawn.
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }

    Kind kind = Kind::GameTime;
    double seconds = 0;
};

/// A function that runs over several frames; `Component::StartRoutine` starts it. Its parameters must be values:
/// references and a lambda's captures do not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs up to the next wait, or to the end. A failure inside comes out here.
    void Resume() {
        handle.resume();
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

    bool Done() const { return handle.done(); }
    Wait Awaited() const { return handle.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

}  // namespace tamrel
