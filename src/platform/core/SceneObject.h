#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, a local pose and its
// components. Objects are owned by the World's slot table; game code holds ObjectRefs.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace mw {

// Aligned so that the members kept together for the frame (below) share one cache line.
class alignas(64) SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return *world_; }
    ObjectId id() const { return id_; }
    ObjectRef ref() { return ObjectRef(slots_, id_); }

    // A new name or tag changes what the world's finds answer (see World::findVersion).
    const std::string& name() const { return name_; }
    void setName(std::string name);
    // The tag of an object that was given none.
    static constexpr const char* kUntagged = "Untagged";
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    bool isStatic() const { return static_; }
    void setStatic(bool on) { static_ = on; }

    // Active flags: the object's own, and whether it and every parent are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    // Hierarchy. Re-parenting keeps the world pose; a null parent makes the object a root.
    SceneObject* parent() const { return slots_->get(parent_); }
    const std::vector<ObjectId>& childIds() const { return children_; }
    std::vector<SceneObject*> children() const;
    SceneObject* child(std::string_view name) const;
    // A descendant by a "/"-separated path of names ("Body/LegL").
    SceneObject* find(std::string_view path) const;
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    bool isDescendantOf(const SceneObject& other) const;

    // Local pose, against the parent. Every getter and setter first writes a kept-back write
    // (see markPoseWritePending), so each sees the pose the write would have left.
    const Vec3& localPosition() const {
        writePendingPose();
        return localPosition_;
    }
    const Quat& localRotation() const {
        writePendingPose();
        return localRotation_;
    }
    const Vec3& localScale() const {
        writePendingPose();
        return localScale_;
    }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation()); }
    void setLocalPosition(const Vec3& p) {
        writePendingPose();
        localPosition_ = p;
        poseChanged();
    }
    void setLocalRotation(const Quat& q) {
        writePendingPose();
        localRotation_ = glm::normalize(q);
        poseChanged();
    }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(quatFromEuler(e)); }
    void setLocalScale(const Vec3& s) {
        writePendingPose();
        localScale_ = s;
        poseChanged();
    }

    // A write of the local pose kept back by an engine part (the tweens' by-tweens, see
    // PendingPoseWriter.h). The part calls markPoseWritePending() at the moment it would have
    // written: the world pose goes stale then, as the write would have made it, and the
    // world's PendingPoseWriter writes the value before anything reads or writes this pose
    // (any getter or setter here, a new parent, a child's world pose, which reads this one).
    // A pending object is always stale, so a clean object's world pose getters pay nothing.
    void markPoseWritePending() {
        posePending_ = true;
        poseChanged();
    }
    bool posePending() const { return posePending_; }
    // For the part that keeps writes back, when it drops its kept-back writes without making
    // them, as it writes the pose over at once: the object is no longer pending (it stays stale).
    void dropPoseWritePending() { posePending_ = false; }
    // The local pose as it stands, without making a kept-back write first: for the part that
    // keeps writes back, asking about a value it knows is not among them (each of its writes
    // is of one of the three), so that looking at one does not make the others.
    const Vec3& storedLocalPosition() const { return localPosition_; }
    const Quat& storedLocalRotation() const { return localRotation_; }
    const Vec3& storedLocalScale() const { return localScale_; }
    // Makes any kept-back write now.
    void writePendingPose() const {
        if (posePending_) resolvePendingPose();
    }

    // World pose. It is worked out from the parents' on the first read after a change and kept
    // until the object or one of its parents moves again. The matrix is worked out apart, on the
    // first call that needs it: a body written back after each step has its position read, while
    // its matrix is wanted only by a child placed or drawn under it.
    Vec3 position() const { return worldPose().position; }
    Quat rotation() const { return worldPose().rotation; }
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    Vec3 lossyScale() const { return worldPose().scale; }
    const glm::mat4& localToWorld() const {
        const WorldPose& pose = worldPose();
        if (!pose.matrixKnown) computeWorldMatrix();
        return pose.matrix;
    }
    // Its inverse, worked out on the first call after a change and kept with the world pose:
    // every child placed in world space (a body written back after each step) needs it.
    const glm::mat4& worldToLocal() const {
        const WorldPose& pose = worldPose();
        if (!pose.inverseKnown) computeWorldInverse();
        return pose.inverse;
    }
    // Goes up whenever the world pose may have changed: a local pose set on the object or on
    // one of its parents, or a new parent. A reader that keeps the value it saw can tell at a
    // glance that nothing has moved since (the physics sync skips what has not).
    std::uint64_t poseVersion() const {
        worldPose();
        return poseVersion_;
    }
    void setPosition(const Vec3& p);
    // As setLocalPosition, for a writer that reads the world pose straight back (the physics,
    // writing each moving body back after a step): a world pose that was known stays known, its
    // position worked out again as a read would, its rotation and scale kept, since a move
    // changes neither. Inline: the write-back makes it for every moving body after each step.
    void setLocalPositionWorkedOut(const Vec3& p) {
        writePendingPose(); // (which leaves the pose stale)
        const bool known = !poseDirty_;
        localPosition_ = p;
        poseChanged();
        if (!known) return;
        // A known pose means the parent has not moved since it was worked out (a parent's move marks
        // its worked-out children stale), so the rotation and scale stand; the position is
        // computeWorldPose's, the same products on the same values.
        if (SceneObject* par = parent()) {
            worldPose_.position = transformPoint(par->localToWorld(), localPosition_);
            par->freshChild_ = true;
        } else {
            worldPose_.position = localPosition_;
        }
        worldPose_.matrixKnown = false;
        worldPose_.inverseKnown = false;
        poseDirty_ = false;
    }
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& e) { setRotation(quatFromEuler(e)); }
    // Own axes in world space: forward is +z, right +x, up +y of the object.
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    // Components.
    template <class C, class... Args> C& addComponent(Args&&... args) {
        auto component = std::make_unique<C>(std::forward<Args>(args)...);
        C& c = *component;
        attach(std::move(component), typeInfoOf<C>());
        return c;
    }
    Component& addComponent(const TypeInfo& type); // by registered type, as the loader does
    template <class C> C* getComponent() const {
        for (const auto& c : components_)
            if (!c->life_.removing)
                if (auto* typed = dynamic_cast<C*>(c.get())) return typed;
        return nullptr;
    }
    template <class C> std::vector<C*> getComponents() const {
        std::vector<C*> out;
        for (const auto& c : components_)
            if (!c->life_.removing)
                if (auto* typed = dynamic_cast<C*>(c.get())) out.push_back(typed);
        return out;
    }
    // This object's and every descendant's components of a class, depth first.
    template <class C> std::vector<C*> getComponentsInChildren() const {
        std::vector<C*> out;
        collectInChildren(out);
        return out;
    }
    Component* componentBySerial(std::uint64_t serial) const {
        std::uint32_t at = 0;
        return componentBySerial(serial, at);
    }
    // The same, trying the place `at` first and leaving there the place it was found at. No two
    // components share a serial number, so the one found at `at` is the one the search would find.
    Component* componentBySerial(std::uint64_t serial, std::uint32_t& at) const {
        const std::size_t count = components_.size();
        if (at < count)
            if (Component* c = components_[at].get(); c->serial_ == serial) return c->life_.removing ? nullptr : c;
        for (std::size_t i = 0; i < count; ++i)
            if (Component* c = components_[i].get(); c->serial_ == serial && !c->life_.removing) {
                at = static_cast<std::uint32_t>(i);
                return c;
            }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removed at the end of the frame, like a destroyed object.
    void removeComponent(Component& component);

    // Removal of the object: at the end of this frame, or after a delay in game time.
    void destroy();
    void destroy(double delay);
    bool destroying() const { return destroying_; }
    // The object (a root) outlives scene loads.
    void keepAcrossLoads();
    bool keptAcrossLoads() const { return keepAcrossLoads_; }

private:
    friend class World;
    friend class ObjectRef;
    SceneObject(const SlotTable& slots, ObjectId id, std::string name)
        : world_(&slots.world()), id_(id), slots_(&slots), name_(std::move(name)) {}
    void attach(std::unique_ptr<Component> component, const TypeInfo& type);
    // The world pose as last worked out; stale while poseDirty_. The matrix and its inverse are
    // worked out only when asked for.
    struct WorldPose {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
        bool matrixKnown = false;
        bool inverseKnown = false;
        glm::mat4 matrix{1};
        glm::mat4 inverse{1};
    };
    const WorldPose& worldPose() const {
        if (poseDirty_) computeWorldPose();
        return worldPose_;
    }
    void computeWorldPose() const;
    void resolvePendingPose() const;
    void computeWorldMatrix() const;
    void computeWorldInverse() const;
    // Marks this object's world pose, and so every descendant's, as stale. A stale object's
    // descendants are all stale already, so the walk stops there (inline: most moves find it so).
    void poseChanged() {
        if (!poseDirty_) markPoseStale();
    }
    // Inline too (the write-back marks every moving body after each step); the walk over the
    // children is needed only when one of them has been worked out since the last.
    void markPoseStale() {
        poseDirty_ = true;
        ++poseVersion_;
        if (freshChild_) markChildrenStale();
    }
    void markChildrenStale();
    template <class C> void collectInChildren(std::vector<C*>& out) const {
        for (auto* c : getComponents<C>()) out.push_back(c);
        for (SceneObject* child : children()) child->collectInChildren(out);
    }

    // What a frame reads and writes of thousands of objects (the world, the active flags, the
    // local pose and whether the world pose is stale) comes first, in one cache line.
    World* world_;
    ObjectId id_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable bool poseDirty_ = true;
    // A write of the local pose is kept back (see markPoseWritePending); implies poseDirty_.
    mutable bool posePending_ = false;
    // Some child's world pose may have been worked out since this object last marked its
    // children stale. While it is false every child is stale already, so a move need not visit
    // them: the parts of a car that nothing reads (nothing draws them headless) cost nothing.
    mutable bool freshChild_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // becomes true when the object comes to life active
    bool live_ = false;              // built and brought to life; hooks run from then on
    bool destroying_ = false;
    bool static_ = false;
    std::uint64_t poseVersion_ = 0;
    bool keepAcrossLoads_ = false;
    ObjectId parent_;
    // The world's slot table, beside the parent's id: the parent and the children are found there.
    const SlotTable* slots_;
    std::vector<ObjectId> children_;
    int layer_ = 0;
    std::string name_;
    std::string tag_ = kUntagged;
    std::uint64_t creationSerial_ = 0;
    mutable WorldPose worldPose_;

    std::vector<std::unique_ptr<Component>> components_;
};

inline Component* ComponentHandle::get() const {
    SceneObject* object = object_.get();
    return object ? object->componentBySerial(serial_, at_) : nullptr;
}
inline ComponentHandle::operator bool() const { return get() != nullptr; }

} // namespace mw
