// The state dump reads poses through the objects' getters, so a write the tweens keep back is
// made before it is dumped: a run keeping the wheels' writes back dumps what a run writing them
// every frame dumps, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/StateDump.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace mw {
namespace {

std::string dumpsOfASpinningCar(bool writesDeferred) {
    World world;
    Tweens& tweens = world.subsystem<Tweens>();
    tweens.setWritesDeferred(writesDeferred);
    SceneObject& car = world.createObject("Car");
    car.setLocalPosition({-4, 0, 3});
    SceneObject& axle = world.createObject("FrontAxle", &car);
    axle.setLocalPosition({0, 0.3f, 1.1f});
    SceneObject& tyre = world.createObject("TyreL", &axle);
    tyre.setLocalPosition({-0.6f, 0, 0});
    SceneObject& hub = world.createObject("Hub", &tyre);
    hub.setLocalScale({0.5f, 0.5f, 0.5f});
    // As the vehicles drive and spin their wheels: linear turns looping for ever.
    tweens.moveBy(car, {8, 0, 0}).duration(2.3).curve(Ease::Linear).loop(Loop::Restart);
    tweens.rotateBy(axle, {1, 0, 0}).duration(0.43).curve(Ease::Linear).loop(Loop::Restart);
    tweens.rotateBy(tyre, {0, 0, 0.2f}).duration(0.7).curve(Ease::InOutSine).loop(Loop::PingPong);
    tweens.scaleBy(hub, 1.4f).duration(0.9).curve(Ease::OutQuad).loop(Loop::PingPong);
    std::string dumps;
    for (int frame = 1; frame <= 400; ++frame) {
        world.frame(0.01);
        // Whole seconds, and frames that fall mid-turn.
        if (frame % 100 == 0 || frame % 137 == 0)
            dumps += stateDumpLine(world, {"FrontAxle", "TyreL", "Hub", "Car"}) + "\n";
        if (frame == 250) {
            EXPECT_EQ(axle.posePending(), writesDeferred) << "nothing read the axle since the last dump";
        }
    }
    return dumps;
}

TEST(StateDump, ARunKeepingWritesBackDumpsWhatARunWritingEveryFrameDumps) {
    const std::string kept = dumpsOfASpinningCar(true);
    const std::string written = dumpsOfASpinningCar(false);
    EXPECT_EQ(kept, written);
    EXPECT_NE(kept.find("\"FrontAxle\":{\"position\""), std::string::npos) << kept.substr(0, 400);
}

} // namespace
} // namespace mw
