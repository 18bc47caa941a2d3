// The HUD of a shipped stage at a game over: the bottom bar slides off the screen, and the
// frog-head icon beside the lives count goes with it; in play the icon sits by its count.
#include <gtest/gtest.h>

#include "ShippedStage.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "play/GameplayMang.h"

namespace {

using game::GameplayMang;

// Where the object's centre is drawn, in screen pixels from the bottom left.
mw::Vec2 onScreen(mw::World& world, const mw::SceneObject& object) {
    mw::Camera* camera = mw::Camera::main(world);
    const float w = static_cast<float>(world.screenWidth()), h = static_cast<float>(world.screenHeight());
    const glm::vec4 clip = mw::cameraView(*camera, camera->object(), w / h).viewProjection * glm::vec4(object.position(), 1);
    return {(clip.x / clip.w + 1) / 2 * w, (clip.y / clip.w + 1) / 2 * h};
}

TEST(GameOverHud, TheFrogHeadIconLeavesWithTheBottomBar) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        e2e::ShippedStage stage("Stage1", width, height);
        stage.runTo(8);
        const mw::SceneObject* iconObject = stage.world.find("Frame/Main Camera/HudIcons/LivesHead");
        const mw::SceneObject* livesObject = stage.world.find("Frame/BottomBar/Lives");
        ASSERT_TRUE(iconObject && livesObject && mw::Camera::main(stage.world));
        const mw::SceneObject& icon = *iconObject;
        const mw::SceneObject& lives = *livesObject;
        const mw::Vec2 inPlay = onScreen(stage.world, icon);
        EXPECT_GT(inPlay.x, 0);
        EXPECT_LT(inPlay.x, lives.position().x) << "left of its count";
        EXPECT_NEAR(inPlay.y, lives.position().y, 10) << "level with its count";

        GameplayMang::curTme = 0.5f; // the clock runs out at 8.5 s; the game-over step follows 1.2 s later
        stage.runTo(11);
        ASSERT_FALSE(GameplayMang::gameIsActv);
        EXPECT_LT(lives.position().y, 0) << "the bar has left";
        EXPECT_LT(onScreen(stage.world, icon).y, -height / 2) << "the icon has left with it";
    }
}

} // namespace
