#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour. `co_await wait(s)` resumes on the
// first frame at or after the due game time; `co_await nextFrame()` on the next frame. A
// sequence dies with its behaviour's object, and does not resume while its behaviour is
// disabled or its object inactive.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <map>

#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class Behaviour;

class Sequence {
public:
    struct promise_type {
        World* world = nullptr;
        std::uint64_t id = 0;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // The game's behaviours throw nothing; a throw inside a sequence is a bug to stop on.
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double seconds) { return WaitAwaiter{seconds}; }
inline WaitAwaiter nextFrame() { return WaitAwaiter{0}; }

// The running sequences of one world.
class Sequences {
public:
    explicit Sequences(World& world) : world_(world) {}
    ~Sequences() { clear(); }
    Sequences(const Sequences&) = delete;
    Sequences& operator=(const Sequences&) = delete;

    // Runs the sequence at once up to its first wait.
    void start(Sequence sequence, Behaviour& owner);
    void resumeAfter(std::uint64_t id, double seconds);
    void killOwnedBy(ObjectId object);
    std::size_t running() const { return running_.size(); }
    void clear();

private:
    struct Running {
        Sequence::Handle handle;
        ComponentHandle owner;
    };
    void resume(std::uint64_t id);
    void end(std::uint64_t id);

    World& world_;
    std::map<std::uint64_t, Running> running_;
    std::uint64_t nextId_ = 1;
};

template <class T> Fields<T>& Fields<T>::op(const std::string& name, Sequence (T::*fn)()) {
    info_.operations[name] = [fn](Component& c) {
        auto& self = static_cast<T&>(c);
        self.startSequence((self.*fn)());
    };
    return *this;
}

} // namespace mw
