#pragma once
// Components live on scene objects. Engine components (bodies, colliders, renderers) and the
// game's behaviours share this base; the engine calls the lifecycle hooks, and behaviours add
// the frame hooks. Every hook is optional.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "platform/core/Handles.h"

namespace mw {

struct TypeInfo;
class Collider;
struct Collision;
class Sequence;

class Component {
public:
    // Every component starts on a cache line of its own: each step's walks read a component's
    // first line (its object, its flags and, for the small ones such as a box collider, all its
    // fields), and a block that began mid-line would spread them over two. The block is aligned
    // rather than the class, so that a derived class's fields follow the base's without a gap.
    static void* operator new(std::size_t size) { return ::operator new(size, std::align_val_t{64}); }
    static void operator delete(void* p) { ::operator delete(p, std::align_val_t{64}); }

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    World& world() const;
    ObjectRef ref() const;
    std::uint64_t serial() const { return serial_; }
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return life_.enabled; }
    void setEnabled(bool on);
    // Enabled, on an object that is active with all its parents.
    bool isActiveAndEnabled() const;

    // When the component comes to life; on an object that starts inactive, at its first activation.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class SceneObject;
    friend class Behaviour; // started() reads its flag
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint64_t serial_ = 0;
    // The flags each tick tests, side by side in one word, so that the tick walk reads and
    // compares them at once (World::ticks). `started` is only ever set on a behaviour.
    struct LifeFlags {
        bool enabled = true;
        bool removing = false;
        bool started = false;
        bool awoken = false;
    };
    static_assert(sizeof(LifeFlags) == sizeof(std::uint32_t));
    LifeFlags life_;
    bool enableNotified_ = false; // onEnable ran and onDisable has not yet
};

// The game's scripts. World ticks them in creation order.
class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}

    bool started() const { return life_.started; }

    // Runs the operation registered under `name` (see Fields::op) after `delay` game seconds.
    // An unknown name is logged and nothing is scheduled.
    void schedule(std::string_view name, double delay);
    // Runs a timed sequence at once up to its first wait; it belongs to this behaviour.
    void startSequence(Sequence sequence);

};

} // namespace mw
