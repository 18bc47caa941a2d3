#pragma once
// What each kind of tween reads when it starts and writes as it runs. Private to the tween layer.
#include "platform/tween/TweenLedgers.h"
#include "platform/tween/TweenState.h"

namespace mw {
class Random;
class SceneObject;
} // namespace mw

namespace mw::detail {

// Reads the start values from the tween's object (and, for colour and fade on an object,
// gathers the parts).
void captureStart(TweenState& t, SceneObject& object);

// Writes the tween's value at `legFraction` (0 to 1) of the current leg to its object;
// `legEnd` when the leg is over, so that it lands exactly on its end value.
void applyAt(TweenState& t, SceneObject& object, TweenLedgers& ledgers, Random& random, double legFraction,
             bool legEnd);

// A by-tween's share of its ledger at `legFraction` of the current leg (a shake draws on `random`).
glm::dvec3 shareAt(const TweenState& t, Random& random, double legFraction, bool legEnd);

// The channel a tween of a local pose writes: a by-tween's ledger's, or a to-tween's own
// (colour and fade tweens write none, and are never asked).
inline Channel channelOf(TweenKind kind) {
    switch (kind) {
    case TweenKind::ScaleTo:
    case TweenKind::ScaleBy: return Channel::Scale;
    case TweenKind::RotateTo:
    case TweenKind::RotateBy: return Channel::Rotation;
    default: return Channel::Position;
    }
}

} // namespace mw::detail
