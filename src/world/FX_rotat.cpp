/*
 * Start reaches StartRot directly or through the scheduler, and each flagged axis then gets its
 * own endless tween.
 */
#include "world/FX_rotat.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr int kDelayMax = 4; // 0 to 3 s
} // namespace

void FX_rotat::start() {
    if (rndStat)
        schedule("StartRot", world().random().range(0, kDelayMax));
    else
        StartRot();
}

void FX_rotat::StartRot() {
    auto& tweens = world().subsystem<mw::Tweens>();
    // With x and y set and rotAngl 2, two tweens run together, by {2, 0, 0} and {0, 2, 0}.
    const std::pair<bool, mw::Vec3> axes[] = {{x, {1, 0, 0}}, {y, {0, 1, 0}}, {z, {0, 0, 1}}};
    for (const auto& [on, axis] : axes)
        if (on)
            tweens.rotateBy(object(), axis * rotAngl).duration(rotTme).curve(mw::Ease::Linear).loop(mw::Loop::Restart);
}

} // namespace game
