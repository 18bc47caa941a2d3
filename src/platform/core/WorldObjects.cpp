// The slot table, finding objects, and the per-object operations that need the World.
#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace mw {

// --- handles ---

ObjectRef::ObjectRef(SceneObject& object) : slots_(object.slots_), id_(object.id()) {}
ObjectRef::ObjectRef(SceneObject* object) {
    if (object) *this = ObjectRef(*object);
}

ComponentHandle::ComponentHandle(Component* component) {
    if (component) {
        object_ = ObjectRef(component->object());
        serial_ = component->serial();
    }
}

// --- the slot table ---

SlotTable::SlotTable(World& world) : world_(&world) {}
SlotTable::~SlotTable() = default;

// --- World: objects ---

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.slots_.size());
        slots_.slots_.emplace_back();
    }
    SlotTable::Slot& slot = slots_.slots_[index];
    const ObjectId id{index, slot.generation};
    slot.object.reset(new SceneObject(slots_, id, std::move(name)));
    SceneObject& object = *slot.object;
    object.creationSerial_ = nextSerial_++;
    creationOrder_.push_back(id);
    ++liveCount_;
    findsChanged();
    if (parent) {
        object.parent_ = parent->id();
        parent->children_.push_back(id);
    }
    if (buildDepth_ > 0)
        building_.push_back(id);
    else if (!parent || parent->live_)
        bringToLife(object);
    return object;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (ObjectId id : creationOrder_)
        if (SceneObject* o = get(id); o && o->activeInHierarchy_ && o->tag_ == tag) return o;
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (ObjectId id : creationOrder_)
        if (SceneObject* o = get(id); o && o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o);
    return found;
}

SceneObject* World::find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (ObjectId id : creationOrder_)
            if (SceneObject* o = get(id); o && o->activeInHierarchy_ && o->name_ == nameOrPath) return o;
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (ObjectId id : creationOrder_) {
        SceneObject* o = get(id);
        if (!o || o->parent() || o->name_ != rootName) continue;
        SceneObject* found = o->find(nameOrPath.substr(slash + 1));
        if (found && found->activeInHierarchy_) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> World::allObjects() const {
    std::vector<SceneObject*> all;
    all.reserve(creationOrder_.size());
    for (ObjectId id : creationOrder_)
        if (SceneObject* o = get(id)) all.push_back(o);
    return all;
}

void World::findsChanged() { findVersion_ = nextFindVersion(); }

std::uint64_t World::nextFindVersion() {
    // Shared by every world (tests make several, some on other threads); 0 is never handed out,
    // so a cache that starts at 0 has seen no world yet.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// --- SceneObject ---

void SceneObject::setName(std::string name) {
    name_ = std::move(name);
    world_->findsChanged();
}

void SceneObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    world_->findsChanged();
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (live_) world_->refreshActivation(*this);
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (ObjectId id : children_)
        if (SceneObject* c = world_->get(id)) out.push_back(c);
    return out;
}

SceneObject* SceneObject::child(std::string_view childName) const {
    for (ObjectId id : children_)
        if (SceneObject* c = world_->get(id); c && c->name_ == childName) return c;
    return nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        at = at->child(path.substr(0, slash));
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

bool SceneObject::isDescendantOf(const SceneObject& other) const {
    for (SceneObject* p = parent(); p; p = p->parent())
        if (p == &other) return true;
    return false;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent()) return;
    if (newParent && (newParent == this || newParent->isDescendantOf(*this))) {
        logLine("cannot make '" + name_ + "' a child of its own descendant '" + newParent->name_ + "'");
        return;
    }
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (SceneObject* old = parent()) std::erase(old->children_, id_);
    parent_ = newParent ? newParent->id() : ObjectId{};
    if (newParent) newParent->children_.push_back(id_);
    ++world_->structureVersion_;
    world_->findsChanged();
    poseChanged();
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1);
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    if (live_) world_->refreshActivation(*this);
}

void SceneObject::resolvePendingPose() const {
    // Cleared first: the writer writes through the setters, which look at the flag.
    posePending_ = false;
    if (PendingPoseWriter* writer = world_->pendingPoseWriter_) writer->writePendingPose(const_cast<SceneObject&>(*this));
}

void SceneObject::computeWorldPose() const {
    // A kept-back write first (a pending object is always stale, so it is found here).
    writePendingPose();
    // The same products as walking up through every parent, so a cached pose is the very
    // value a fresh walk would give; the matrix, worked out later, is the same as if it had
    // been worked out now, since anything that would change it marks this pose stale.
    if (SceneObject* p = parent()) {
        const WorldPose& up = p->worldPose();
        p->freshChild_ = true;
        worldPose_.position = transformPoint(p->localToWorld(), localPosition_);
        worldPose_.rotation = glm::normalize(up.rotation * localRotation_);
        worldPose_.scale = up.scale * localScale_;
    } else {
        worldPose_.position = localPosition_;
        worldPose_.rotation = localRotation_;
        worldPose_.scale = localScale_;
    }
    worldPose_.matrixKnown = false;
    worldPose_.inverseKnown = false;
    poseDirty_ = false;
}

void SceneObject::computeWorldMatrix() const {
    const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1), localScale_);
    if (SceneObject* p = parent())
        worldPose_.matrix = p->localToWorld() * local;
    else
        worldPose_.matrix = local;
    worldPose_.matrixKnown = true;
}

void SceneObject::computeWorldInverse() const {
    worldPose_.inverse = glm::inverse(localToWorld());
    worldPose_.inverseKnown = true;
}

void SceneObject::markChildrenStale() {
    freshChild_ = false;
    for (ObjectId id : children_)
        if (SceneObject* c = world_->get(id)) c->poseChanged();
}

void SceneObject::setPosition(const Vec3& p) {
    writePendingPose();
    if (SceneObject* par = parent())
        localPosition_ = transformPoint(par->worldToLocal(), p);
    else
        localPosition_ = p;
    poseChanged();
}

void SceneObject::setRotation(const Quat& q) {
    writePendingPose();
    if (SceneObject* par = parent())
        localRotation_ = glm::normalize(glm::inverse(par->rotation()) * q);
    else
        localRotation_ = glm::normalize(q);
    poseChanged();
}

void SceneObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& c = *component;
    c.type_ = &type;
    components_.push_back(std::move(component));
    world_->attach(*this, c);
}

Component& SceneObject::addComponent(const TypeInfo& type) {
    auto component = type.create();
    Component& c = *component;
    attach(std::move(component), type);
    return c;
}

void SceneObject::removeComponent(Component& component) { world_->markRemove(component); }

void SceneObject::destroy() { world_->markDestroy(*this); }

void SceneObject::destroy(double delay) {
    if (delay <= 0) {
        destroy();
        return;
    }
    ObjectRef self(*this);
    world_->after(delay, [self] {
        if (SceneObject* o = self.get()) o->destroy();
    }, self);
}

void SceneObject::keepAcrossLoads() {
    // Only a root can outlive its scene, so a kept child takes its root along.
    SceneObject* root = this;
    while (root->parent()) root = root->parent();
    root->keepAcrossLoads_ = true;
}

// --- Component ---

World& Component::world() const { return object_->world(); }
ObjectRef Component::ref() const { return ObjectRef(*object_); }

void Component::setEnabled(bool on) {
    if (life_.enabled == on) return;
    life_.enabled = on;
    if (object_) object_->world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return life_.enabled && object_ && object_->activeInHierarchy(); }

void Behaviour::schedule(std::string_view name, double delay) {
    const auto it = type().operations.find(name);
    if (it == type().operations.end()) {
        logLine("schedule: " + type().name + " on '" + object().name() + "' has no operation '" + std::string(name) +
                "'");
        return;
    }
    auto op = it->second;
    Behaviour* self = this;
    World& w = world();
    w.scheduler().at(w.time().time + std::max(0.0, delay), ref(), serial(), [self, op] { op(*self); });
}

void Behaviour::startSequence(Sequence sequence) { world().sequences().start(std::move(sequence), *this); }

} // namespace mw
