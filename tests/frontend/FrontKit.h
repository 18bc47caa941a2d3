#pragma once
// What the front-end tests share: a world whose scenes are empty stand-ins (so loads by name
// can be watched), objects with one behaviour made in a build scope, and frames at 60 per second.
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/GameStatics.h"

namespace fronttest {

inline constexpr double kFrame = 1.0 / 60;

class Front {
public:
    Front() {
        mwtest::resetGameStatics();
        for (const char* scene : {"InitCtrlTutScrn", "TitScrn", "Next", "StgSlec"})
            world.codeContent().addScene(scene, [](mw::World&) {});
        world.codeContent().addTemplate("Beep", [](mw::World&, mw::SceneObject&) {});
    }
    ~Front() { mwtest::resetGameStatics(); }

    template <class C> C& add(const std::string& name, std::function<void(C&, mw::SceneObject&)> set = {}) {
        mw::World::BuildScope scope(world);
        mw::SceneObject& o = world.createObject(name);
        C& c = o.addComponent<C>();
        if (set) set(c, o);
        return c;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    void runFor(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
    int beeps() const {
        int n = 0;
        for (auto* o : world.allObjects()) n += o->name() == "Beep" && !o->destroying();
        return n;
    }

    mw::LogCapture log;
    mw::World world;
};

} // namespace fronttest
