#pragma once
// One tween as the tween system keeps it. Private to the tween layer.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/tween/Axis.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace mw::detail {

enum class TweenKind : std::uint8_t {
    MoveTo, MoveLocalTo, ScaleTo, RotateTo, ColorTo, FadeTo, // to-tweens
    MoveBy, Shake, ScaleBy, RotateBy,                        // by-tweens
};

inline bool isBy(TweenKind k) { return k >= TweenKind::MoveBy; }

// To-tweens of one family write the same values, so a newer one takes over from an older one.
enum class Family : std::uint8_t { Move, Scale, Rotate, Color, Fade };

inline Family familyOf(TweenKind k) {
    switch (k) {
    case TweenKind::MoveTo:
    case TweenKind::MoveLocalTo:
    case TweenKind::MoveBy:
    case TweenKind::Shake: return Family::Move;
    case TweenKind::ScaleTo:
    case TweenKind::ScaleBy: return Family::Scale;
    case TweenKind::RotateTo:
    case TweenKind::RotateBy: return Family::Rotate;
    case TweenKind::ColorTo: return Family::Color;
    case TweenKind::FadeTo: return Family::Fade;
    }
    return Family::Move;
}

struct TintPart {
    ComponentHandle component;
    Color start;
};

struct TweenState {
    // What every frame reads comes first, so that a frame's walk over the tweens touches as
    // few cache lines as it can; what only the start, the end or a colour tween reads follows.
    std::uint64_t id = 0;
    ObjectRef target;
    // The frame the tween was made in: it starts counting from then, so that frame's own
    // time does not count towards it and it first moves on the next frame.
    std::uint64_t bornFrame = 0;
    double duration = 1.0; // set with setDuration, which keeps lastMidLeg with it
    double elapsed = 0;    // time into the current leg
    // The largest time into a leg that is still in its middle: `elapsed + Time::kEpsilon <
    // duration` is `elapsed <= lastMidLeg`, one comparison for a tween whose write is kept back.
    double lastMidLeg = 0;
    TweenKind kind = TweenKind::MoveTo;
    Ease curve = Ease::OutExpo;
    Loop loop = Loop::None;
    // To-tweens: the axes driven, the start (read when the delay ends) and the target.
    // Rotate-to: `change` holds each axis's turn the short way round, worked out at the start.
    // By-tweens: `to` holds the change as given; `change` the same in the terms the ledger
    // adds up (parent-space offset, scale factors or turns), worked out at the start.
    Axis axes = Axis::All;
    bool started = false;
    bool backLeg = false; // the return half of a ping-pong cycle
    bool dead = false;
    bool unscaled = false;
    // A tween whose write is kept back: a by-tween's share in the ledger is behind its time, a
    // to-tween's value is not written yet; either is worked out from the fields here when the
    // write is made.
    bool shareDue = false;
    Vec3 from{0}, to{0};
    glm::dvec3 change{0};

    double delay = 0.0;
    double waited = 0; // delay time gone by
    int cycles = 1;    // or kForever
    int cyclesDone = 0;
    std::function<void()> onComplete;

    void setDuration(double seconds) {
        duration = seconds;
        lastMidLeg = lastMidLegOf(seconds);
    }
    static double lastMidLegOf(double duration) {
        // Adding is monotonic, so the times in the middle of a leg are those up to one largest
        // time; d - eps is within an ulp or two of it. Should it ever not be found, no time
        // passes the comparison and the full test is made.
        double x = duration - Time::kEpsilon;
        for (int i = 0; i < 8 && !(x + Time::kEpsilon < duration); ++i) x = std::nextafter(x, -HUGE_VAL);
        for (int i = 0; i < 8; ++i) {
            const double up = std::nextafter(x, HUGE_VAL);
            if (!(up + Time::kEpsilon < duration)) break;
            x = up;
        }
        const bool found = x + Time::kEpsilon < duration && !(std::nextafter(x, HUGE_VAL) + Time::kEpsilon < duration);
        return found ? x : -HUGE_VAL;
    }
    // Colour and fade tweens: the target, and the parts with their start colours. A tween on
    // one part names it at once; one on an object gathers its subtree's parts at the start.
    Color tint;
    std::vector<TintPart> parts;
    bool onePart = false;
};

} // namespace mw::detail
