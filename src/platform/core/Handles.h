#pragma once
// Handles to scene objects and their components. A handle never dangles: once its object
// is destroyed (or its component removed) it reads as empty, so "still exists" is `if (ref)`.
#include <cstdint>
#include <string>

namespace mw {

class World;
class SceneObject;
class Component;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 is never a live generation, so a default id is empty
    bool operator==(const ObjectId&) const = default;
};

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(World* world, ObjectId id) : world_(world), id_(id) {}
    ObjectRef(SceneObject& object);   // NOLINT: a live object converts to its handle
    ObjectRef(SceneObject* object);   // NOLINT: null gives the empty handle

    SceneObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    SceneObject* operator->() const { return get(); }
    SceneObject& operator*() const { return *get(); }

    ObjectId id() const { return id_; }
    World* world() const { return world_; }
    bool operator==(const ObjectRef& o) const { return world_ == o.world_ && id_ == o.id_; }

private:
    World* world_ = nullptr;
    ObjectId id_;
};

// A component of a known object, found again by its serial number on each use.
class ComponentHandle {
public:
    ComponentHandle() = default;
    ComponentHandle(Component* component); // NOLINT: null gives the empty handle

    Component* get() const;
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef object() const { return object_; }
    std::uint64_t serial() const { return serial_; }
    bool operator==(const ComponentHandle& o) const { return object_ == o.object_ && serial_ == o.serial_; }

private:
    ObjectRef object_;
    std::uint64_t serial_ = 0;
};

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) : handle_(component) {} // NOLINT
    explicit ComponentRef(ComponentHandle h) : handle_(h) {}

    T* get() const { return static_cast<T*>(handle_.get()); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    ObjectRef object() const { return handle_.object(); }
    const ComponentHandle& handle() const { return handle_; }

private:
    ComponentHandle handle_;
};

// A spawn template, named as in the content folder (or registered in code).
struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

} // namespace mw
