#pragma once
// Handles to scene objects and their components. A handle never dangles: once its object
// is destroyed (or its component removed) it reads as empty, so "still exists" is `if (ref)`.
#include <cstdint>
#include <string>

#include "platform/core/SlotTable.h"

namespace mw {

class Component;

// Holds the world's slot table rather than the world itself, so that following the handle is
// an inline look-up in every file that uses one (it runs many times a frame).
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const SlotTable* slots, ObjectId id) : slots_(slots), id_(id) {}
    ObjectRef(SceneObject& object);   // NOLINT: a live object converts to its handle
    ObjectRef(SceneObject* object);   // NOLINT: null gives the empty handle

    SceneObject* get() const { return slots_ ? slots_->get(id_) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    SceneObject* operator->() const { return get(); }
    SceneObject& operator*() const { return *get(); }

    ObjectId id() const { return id_; }
    World* world() const { return slots_ ? &slots_->world() : nullptr; }
    bool operator==(const ObjectRef& o) const { return slots_ == o.slots_ && id_ == o.id_; }

private:
    const SlotTable* slots_ = nullptr;
    ObjectId id_;
};

// A component of a known object, found again by its serial number on each use.
class ComponentHandle {
public:
    ComponentHandle() = default;
    ComponentHandle(Component* component); // NOLINT: null gives the empty handle

    // Inline, defined at the end of SceneObject.h (it looks through the object's components),
    // which every file that follows a component handle includes.
    inline Component* get() const;
    inline explicit operator bool() const;
    ObjectRef object() const { return object_; }
    std::uint64_t serial() const { return serial_; }
    bool operator==(const ComponentHandle& o) const { return object_ == o.object_ && serial_ == o.serial_; }

private:
    ObjectRef object_;
    std::uint64_t serial_ = 0;
    // Where the component stood among its object's components when last found, tried first:
    // the search reads each component before it (a cache line each) for its serial number.
    mutable std::uint32_t at_ = 0;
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
