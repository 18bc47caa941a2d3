// The physics sync reads poses through the objects' getters, so a write the tweens keep back is
// made before Bullet is told: a trigger spun by a by-tween reaches what it sweeps on the same
// steps whether the writes are kept back or made every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/tween/Tweens.h"

namespace mwtest {
namespace {

using namespace mw;

std::vector<std::string> sweepsOfASpinningBar(bool writesDeferred) {
    World world;
    Tweens& tweens = world.subsystem<Tweens>();
    tweens.setWritesDeferred(writesDeferred);
    std::vector<std::string> events;
    // A static trigger bar, turned about its middle, and a frog standing within its reach.
    SceneObject& bar = box(world, "Bar", {0, 0, 0}, Motion::Static, {5, 0.2f, 0.2f}, true);
    SceneObject& frog = box(world, "Frog", {0, 2, 0}, Motion::Dynamic, {0.5f, 0.5f, 0.5f});
    bodyOf(frog).useGravity = false;
    listen(frog, events);
    tweens.rotateBy(bar, {0, 0, 1}).duration(1.3).curve(Ease::Linear).loop(Loop::Restart);
    for (int step = 1; step <= 150; ++step) {
        const std::size_t before = events.size();
        steps(world, 1);
        if (events.size() > before) events.back() += " at step " + std::to_string(step);
        if (step == 75) {
            EXPECT_EQ(bar.posePending(), writesDeferred) << "the sync reads it at the next step";
        }
    }
    return events;
}

TEST(KeptBackPose, TheSyncSeesATriggerSpunByAByTweenAsItWouldBeWrittenEveryFrame) {
    const std::vector<std::string> kept = sweepsOfASpinningBar(true);
    const std::vector<std::string> written = sweepsOfASpinningBar(false);
    EXPECT_EQ(kept, written);
    EXPECT_GE(kept.size(), 2u) << "the bar sweeps the frog at least twice in 150 steps";
}

} // namespace
} // namespace mwtest
