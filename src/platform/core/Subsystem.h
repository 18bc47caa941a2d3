#pragma once
// Engine parts that hook into the frame: physics steps in the physics phase, tweens advance
// after the scheduled calls. Each is created on first use by World::subsystem<T>().
namespace mw {

class SceneObject;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Physics phase, once per fixed step, after the behaviours' physics ticks.
    virtual void fixedStep(double /*dt*/) {}
    // After the scheduled calls, by the scaled frame delta.
    virtual void advance(double /*scaledDelta*/) {}
    // The object is about to be freed (its components' onDestroy has run).
    virtual void objectDestroyed(SceneObject& /*object*/) {}
    // A new scene has been entered (its objects live).
    virtual void sceneLoaded() {}
};

} // namespace mw
