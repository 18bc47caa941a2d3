#pragma once
// The start-up scene's manager: the menus run at 60 frames per second (the interface fades
// step once per frame), and after `time` seconds a first-time player goes to the controls
// tutorial, everyone else to the scene named by sceneString.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ScreenMang final : public mw::Behaviour {
public:
    float time = 0;
    std::string sceneString;

    static void bind(mw::Fields<ScreenMang>& f) {
        f.field("time", &ScreenMang::time)
            .field("sceneString", &ScreenMang::sceneString)
            .op("loadScene", &ScreenMang::loadScene)
            .op("loadTutScrn", &ScreenMang::loadTutScrn);
    }

    void start() override;
    void loadScene();
    // The tutorial, marked as seen in the same step so it shows on the first run only.
    void loadTutScrn();
};

} // namespace game
