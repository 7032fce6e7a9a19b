#pragma once
// Timed routines: C++20 coroutines run by the Scheduler.
//
// - Starting a routine runs its body at once up to its first wait, before the starter returns.
// - `co_await Wait{s}` resumes on the first later frame at which game time has advanced by at least s
//   since the wait began; the length is fixed when the wait begins. A wait of 0 resumes next frame.
// - `co_await NextFrame{}` resumes on the next frame.
// - A routine stopped while it runs (by itself or by code it calls) is destroyed once it suspends.
// - A wait reaches the scheduler through the routine that awaits it (its promise knows its entry),
//   so routines of engines side by side never meet.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace platform {

class Scheduler;
struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;   // set by the scheduler before the first resume
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // The scheduler takes the coroutine over.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// A wait of a number of seconds of game time. A value type: a component may keep one as a field
// (the wait "current now") and rebuild it when the interval changes.
struct Wait {
    float seconds = 0.0f;
    Wait() = default;
    explicit Wait(float s) : seconds(s) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies one started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform
