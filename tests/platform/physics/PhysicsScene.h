#pragma once
// Small builders for physics tests: boxes with or without bodies, a behaviour that writes the
// contact events it hears into a shared list, and stepping by whole fixed steps.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace mwtest {

constexpr double kStep = 0.02; // the default fixed step: one per frame below

inline void steps(mw::World& world, int n) {
    for (int i = 0; i < n; ++i) world.frame(kStep);
}

enum class Motion { Static, Dynamic, Kinematic };

// A 1 m box (scaled by `size`) at `position`; with a body unless static.
inline mw::SceneObject& box(mw::World& world, const std::string& name, mw::Vec3 position,
                            Motion motion = Motion::Dynamic, mw::Vec3 size = {1, 1, 1}, bool trigger = false,
                            mw::SceneObject* parent = nullptr) {
    mw::SceneObject& o = world.createObject(name, parent);
    o.setPosition(position);
    auto& c = o.addComponent<mw::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    if (motion != Motion::Static) o.addComponent<mw::RigidBody>().isKinematic = motion == Motion::Kinematic;
    return o;
}

inline mw::RigidBody& bodyOf(mw::SceneObject& o) { return *o.getComponent<mw::RigidBody>(); }

// Writes "<own object> trigger <other collider's object>" or "<own object> hit <...>".
class ContactRecorder : public mw::Behaviour {
public:
    std::vector<std::string>* events = nullptr;
    std::vector<mw::Collision> collisions;
    std::function<void(mw::Collider&)> react; // runs after the event is written down

    void onTriggerEnter(mw::Collider& other) override {
        events->push_back(object().name() + " trigger " + other.object().name());
        if (react) react(other);
    }
    void onCollisionEnter(const mw::Collision& c) override {
        events->push_back(object().name() + " hit " + c.object->name());
        collisions.push_back(c);
        if (react) react(*c.collider);
    }
};

inline ContactRecorder& listen(mw::SceneObject& o, std::vector<std::string>& events) {
    auto& r = o.addComponent<ContactRecorder>();
    r.events = &events;
    return r;
}

// Drives a kinematic body each physics tick: along `velocity`, turning about y by `spin`.
class Drift : public mw::Behaviour {
public:
    mw::Vec3 velocity{0, 0, 0};
    float spin = 0; // degrees per second
    void fixedUpdate() override {
        auto& rb = *object().getComponent<mw::RigidBody>();
        const float dt = float(world().time().fixedDeltaTime);
        rb.movePosition(object().position() + velocity * dt);
        if (spin != 0) rb.moveRotation(mw::quatFromEuler({0, spin * dt, 0}) * object().rotation());
    }
};

inline long count(const std::vector<std::string>& events, const std::string& what) {
    return std::count(events.begin(), events.end(), what);
}

} // namespace mwtest
