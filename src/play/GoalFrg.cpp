/*
 * Gives the figure in a goal slot a single eased spin when it starts.
 */
#include "play/GoalFrg.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
constexpr int kLastSpinningCount = 1;
// The odd half turn leaves the figure facing opposite to how it was placed.
constexpr mw::Vec3 kSpin{0, 4.5f, 0}; // turns
constexpr double kSpinSeconds = 1.5;
} // namespace

void GoalFrg::start() {
    // Counts 0 and 1 spin; from 2 on, no tween is made.
    if (GameplayMang::curGoalCnt > kLastSpinningCount) return;
    world().subsystem<mw::Tweens>().rotateBy(object(), kSpin).duration(kSpinSeconds).curve(mw::Ease::OutCubic);
}

} // namespace game
