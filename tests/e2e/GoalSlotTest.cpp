// In the shipped stages a filled goal slot is taken: a frog that hops into it dies (the goal
// frog sitting there is a fence to it) and no second goal is counted.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Registration.h"
#include "platform/app/EngineComponents.h"
#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "play/GameplayMang.h"
#include "support/GameStatics.h"

namespace {

constexpr double kFrame = 0.01;

struct ShippedStage {
    mw::FileContent content{std::string(MW_SOURCE_DIR) + "/content"};
    mw::World world;

    explicit ShippedStage(const std::string& scene) {
        game::registerTypes();
        mw::registerEngineComponents();
        mwtest::resetGameStatics();
        world.addContentSource(content);
        std::string error;
        EXPECT_TRUE(world.loadSceneNow(scene, &error)) << error;
    }
    void runTo(double t) {
        while (world.time().time < t) world.frame(kFrame);
    }
    // Puts the playable frog in the air just short of a slot, flying at it as a hop would.
    void flyAt(const mw::SceneObject& slot) {
        mw::SceneObject* frog = world.findWithTag("Player");
        ASSERT_NE(frog, nullptr);
        const mw::Vec3 at = slot.position();
        frog->setPosition({at.x + 3.5f, 3.5f, at.z});
        frog->getComponent<mw::RigidBody>()->setVelocity({-20, 0, 0});
    }
};

TEST(GoalSlots, AHopIntoAFilledSlotKillsTheFrogAndCountsNoGoal) {
    ShippedStage stage("Stage1");
    game::GameplayMang::lvesCnt = 4;
    const mw::SceneObject* slot = stage.world.find("Goals/Goal0");
    ASSERT_NE(slot, nullptr);

    stage.runTo(7.0);
    stage.flyAt(*slot);
    stage.runTo(7.6);
    EXPECT_EQ(game::GameplayMang::curGoalCnt, 1);
    EXPECT_EQ(game::GameplayMang::lvesCnt, 4);

    stage.runTo(9.2); // the next frog comes 2 s after the goal
    stage.flyAt(*slot);
    stage.runTo(9.8);
    EXPECT_EQ(game::GameplayMang::curGoalCnt, 1) << "a filled slot is no second goal";
    EXPECT_EQ(game::GameplayMang::lvesCnt, 3) << "the frog died against the one sitting there";

    stage.runTo(12.0);
    stage.flyAt(*stage.world.find("Goals/Goal1"));
    stage.runTo(12.6);
    EXPECT_EQ(game::GameplayMang::curGoalCnt, 2) << "the open slot still takes a frog";
}

} // namespace
