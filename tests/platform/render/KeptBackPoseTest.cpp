// The renderer reads poses through the objects' getters, so a write the tweens keep back is made
// before it is drawn: a spinning wheel under a moving car is drawn where it would be if every
// write had been made each frame, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/render/GlRenderer.h"
#include "platform/render/SceneKit.h"
#include "platform/tween/Tweens.h"

namespace {

using rendertest::SceneKit;

std::vector<mw::DrawnMesh> drawnWheels(bool writesDeferred, bool& wheelWasPending) {
    SceneKit kit;
    EXPECT_TRUE(kit.session);
    if (!kit.session) return {};
    mw::Tweens& tweens = kit.world.subsystem<mw::Tweens>();
    tweens.setWritesDeferred(writesDeferred);
    mw::SceneObject& car = kit.mesh("Car", {-2, 0, 0}, {1, 0, 0, 1}).object();
    mw::SceneObject& wheel = kit.world.createObject("Wheel", &car);
    wheel.setLocalPosition({0.8f, -0.6f, 0});
    wheel.setLocalScale({0.5f, 0.5f, 0.5f});
    auto& mesh = wheel.addComponent<mw::MeshRenderer>();
    mesh.primitive = "box";
    mesh.colour = {0, 1, 0, 1};
    tweens.moveBy(car, {4, 0, 0}).duration(1.9).curve(mw::Ease::Linear).loop(mw::Loop::Restart);
    tweens.rotateBy(wheel, {0, 0, -1}).duration(0.37).curve(mw::Ease::Linear).loop(mw::Loop::Restart);
    for (int i = 0; i < 53; ++i) kit.world.frame(0.01);
    wheelWasPending = wheel.posePending();
    kit.shot();
    return kit.session->glRenderer().lastFrame().meshes;
}

TEST(KeptBackPose, AWheelWhoseWritesAreKeptBackIsDrawnAsIfWrittenEveryFrame) {
    bool keptPending = false, writtenPending = true;
    const std::vector<mw::DrawnMesh> kept = drawnWheels(true, keptPending);
    const std::vector<mw::DrawnMesh> written = drawnWheels(false, writtenPending);
    EXPECT_TRUE(keptPending) << "nothing read the wheel before it was drawn";
    EXPECT_FALSE(writtenPending);
    ASSERT_EQ(kept.size(), 2u);
    ASSERT_EQ(written.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE("mesh " + std::to_string(i));
        EXPECT_EQ(std::memcmp(&kept[i].model, &written[i].model, sizeof(glm::mat4)), 0);
        EXPECT_EQ(std::memcmp(&kept[i].normalMatrix, &written[i].normalMatrix, sizeof(glm::mat3)), 0);
    }
}

} // namespace
