#pragma once
// A behaviour that writes each hook it receives into a shared journal, so tests can read the
// order in which the engine called things. Declare the journal before the world: the
// world's teardown still writes to it.
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace mwtest {

using Journal = std::vector<std::string>;

class Recorder : public mw::Behaviour {
public:
    Journal* journal = nullptr;
    std::string label = "r";
    bool tickHooks = true; // update/lateUpdate/fixedUpdate are noisy; some tests only want the rest

    static void bind(mw::Fields<Recorder>& f) { f.op("Ping", &Recorder::Ping).op("Pong", &Recorder::Pong); }

    void Ping() { note("Ping"); }
    void Pong() { note("Pong"); }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override {
        if (tickHooks) note("update");
    }
    void lateUpdate() override {
        if (tickHooks) note("lateUpdate");
    }
    void fixedUpdate() override {
        if (tickHooks) note("fixedUpdate");
    }
    void onDestroy() override { note("onDestroy"); }

    void note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

// Makes an object with a recorder on it, already live.
inline Recorder& addRecorder(mw::World& world, Journal& journal, const std::string& label,
                             mw::SceneObject* parent = nullptr, bool ticks = false) {
    mw::World::BuildScope scope(world); // so the fields are set before awake
    mw::SceneObject& o = world.createObject(label, parent);
    auto& r = o.addComponent<Recorder>();
    r.journal = &journal;
    r.label = label;
    r.tickHooks = ticks;
    return r;
}

} // namespace mwtest
