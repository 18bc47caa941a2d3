#pragma once
// A shipped stage in a world of its own, with the game's statics as a fresh launch has them,
// and a frog that can be sent flying at a goal slot as the last hop of a crossing would.
#include <gtest/gtest.h>

#include <string>

#include "game/Registration.h"
#include "platform/app/Platform.h"
#include "platform/app/EngineComponents.h"
#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "support/GameStatics.h"

namespace e2e {

inline constexpr double kFrame = 0.01; // stages run at 100 frames per second

struct ShippedStage {
    mw::FileContent content{std::string(MW_SOURCE_DIR) + "/content"};
    mw::World world;

    explicit ShippedStage(const std::string& scene, int screenWidth = 1280, int screenHeight = 720,
                          const std::string& platform = mw::Platform::kDefaultName) {
        game::registerTypes();
        mw::registerEngineComponents();
        mwtest::resetGameStatics();
        world.setScreenSize(screenWidth, screenHeight);
        mw::Platform::of(world).setPlatformName(platform);
        world.addContentSource(content);
        std::string error;
        EXPECT_TRUE(world.loadSceneNow(scene, &error)) << error;
    }
    void runTo(double t) {
        while (world.time().time < t) world.frame(kFrame);
    }
    // The playable frog in the air just short of a slot, flying at it.
    void flyAt(const mw::SceneObject& slot) {
        mw::SceneObject* frog = world.findWithTag("Player");
        ASSERT_NE(frog, nullptr);
        const mw::Vec3 at = slot.position();
        frog->setPosition({at.x + 3.5f, 3.5f, at.z});
        frog->getComponent<mw::RigidBody>()->setVelocity({-20, 0, 0});
    }
};

} // namespace e2e
