#include "game/Registration.h"

#include "platform/app/Application.h"

namespace game {

namespace {
// The first scene a run enters. It holds only the camera for now; the start-up behaviour
// that moves on to the tutorial or the title arrives with the front end.
constexpr const char* kStartScene = "SplashScrn";
} // namespace

void registerTypes() {}

void addBuiltInScenes(mw::World& world) {
    world.codeContent().addScene(kStartScene, [](mw::World& w) {
        mw::SceneObject& camera = w.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.setPosition({35, 30, 0});
    });
}

void registerGame(mw::Application& app) {
    registerTypes();
    addBuiltInScenes(app.world());
    app.setFirstScene(kStartScene);
}

} // namespace game
