/*
 * Draws a whole-second delay at start and enables the referenced animator when the scheduled call
 * arrives.
 */
#include "world/SnkAnim.h"

#include "platform/core/World.h"

namespace game {

namespace {
constexpr int kWakeMin = 2, kWakeMax = 4; // 2 or 3 s
} // namespace

void SnkAnim::start() { schedule("TnOnAnim", world().random().range(kWakeMin, kWakeMax)); }

void SnkAnim::TnOnAnim() {
    if (anim) anim->setEnabled(true);
}

} // namespace game
