#pragma once
// What a tween call hands back: set the tween's options with chained calls right after making
// it, and keep the handle to ask whether it still runs or to stop it.
//
//   tweens.scaleTo(obj, 1.1f).duration(0.1).curve(Ease::Linear).loop(Loop::PingPong, 1);
//
// Options apply from the next frame's advance on, so they can be changed at any time; a delay
// set after the tween has started has no effect. A handle to a finished or killed tween reads
// as not running and ignores every call. Handles are valid while their world lives.
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace mw {

class Tweens;
namespace detail {
struct TweenState;
}

// Restart jumps back to the start after each run; PingPong runs there and back again.
enum class Loop : std::uint8_t { None, Restart, PingPong };

// For loop(): keep going until killed.
inline constexpr int kForever = -1;

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& duration(double seconds);
    TweenHandle& delay(double seconds);
    TweenHandle& curve(Ease curve);
    // `cycles` runs (a ping-pong cycle is there and back); forever when not given.
    TweenHandle& loop(Loop mode, int cycles = kForever);
    // Called once when the last cycle ends; not when the tween is killed or replaced.
    TweenHandle& onComplete(std::function<void()> fn);
    // Runs on the unscaled clock, so it moves while the time scale is 0 (pause menus).
    TweenHandle& unscaledTime(bool on = true);

    // Alive, counting the delay before it starts.
    bool running() const;
    // Stops it where it is; by-tweens keep the change made so far.
    void kill();

private:
    friend class Tweens;
    TweenHandle(Tweens* tweens, std::uint64_t id) : tweens_(tweens), id_(id) {}
    detail::TweenState* state() const;

    Tweens* tweens_ = nullptr;
    std::uint64_t id_ = 0;
};

} // namespace mw
