#include "platform/core/World.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/core/Log.h"

namespace mw {

World::World() : sequences_(*this), codeContent_(std::make_unique<CodeContent>()) {
    sources_.push_back(codeContent_.get());
}

World::~World() {
    // Everything goes, kept objects too; then the engine parts that their components used.
    for (SceneObject* object : allObjects())
        if (!object->parent()) markDestroy(*object);
    destroyPending();
    sequences_.clear();
    scheduler_.clear();
    for (auto it = subsystemOrder_.rbegin(); it != subsystemOrder_.rend(); ++it)
        for (auto& [type, owned] : subsystems_)
            if (owned.get() == *it) owned.reset();
}

// --- the frame ---

void World::frame(double unscaledDelta) {
    time_.unscaledDeltaTime = unscaledDelta;
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.timeSinceLaunch += unscaledDelta;
    ++time_.frameCount;

    physicsPhase();
    startPhase();
    tickPhase<&Behaviour::update>(updateTicks_);
    scheduler_.runDue(time_);
    // By index: a subsystem made on first use during this loop joins the list.
    for (std::size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->advance(time_.deltaTime);
    tickPhase<&Behaviour::lateUpdate>(lateTicks_);
    destroyPending();

    if (!pendingScene_.empty()) {
        std::string name = std::exchange(pendingScene_, {});
        std::string error;
        if (!loadSceneNow(name, &error)) logLine("scene '" + name + "' not loaded: " + error);
    }
}

void World::physicsPhase() {
    time_.fixedDeltaTime = settings_.fixedDeltaTime;
    accumulator_ += time_.deltaTime;
    while (accumulator_ + Time::kEpsilon >= time_.fixedDeltaTime) {
        accumulator_ -= time_.fixedDeltaTime;
        tickPhase<&Behaviour::fixedUpdate>(fixedTicks_);
        for (std::size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->fixedStep(time_.fixedDeltaTime);
    }
    if (accumulator_ < 0) accumulator_ = 0;
}

void World::startPhase() {
    // A behaviour waits here until it is enabled on an active object. When nothing has joined
    // the list and no object's activity nor any component's enabled flag has changed since the
    // last walk, every one still waiting would be found waiting again: the walk is skipped.
    if (startScanVersion_ == activationVersion_) return;
    startScanVersion_ = activationVersion_;
    // A start may create objects whose behaviours also start this frame, so walk by index. A
    // start that changes anything a waiting behaviour depends on raises the version again, so
    // the next frame walks anew.
    startWaiting_.clear();
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        if (b->life_.removing) continue;
        if (!b->isActiveAndEnabled()) {
            startWaiting_.push_back(b);
            continue;
        }
        b->life_.started = true;
        b->start();
    }
    unstarted_.swap(startWaiting_);
}

template <void (Behaviour::*Hook)()> void World::tickPhase(const std::vector<Behaviour*>& list) {
    // Behaviours created during the phase wait for their start, next frame. By index: they are
    // added to this very list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (ticks(*b)) (b->*Hook)();
    }
}

void World::after(double delay, std::function<void()> fn, ObjectRef owner) {
    scheduler_.at(time_.time + std::max(0.0, delay), owner, 0, std::move(fn));
}

// --- lifecycle ---

void World::attach(SceneObject& object, Component& component) {
    component.object_ = &object;
    component.serial_ = nextSerial_++;
    findsChanged();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        // Each tick walks only the behaviours whose class has its own of that hook.
        const TypeInfo::FrameHooks& hooks = component.type_->hooks;
        if (hooks.fixedUpdate) fixedTicks_.push_back(b);
        if (hooks.update) updateTicks_.push_back(b);
        if (hooks.lateUpdate) lateTicks_.push_back(b);
        unstarted_.push_back(b);
        ++activationVersion_;
    }
    if (object.live_ && object.activeInHierarchy_) wake(component);
}

void World::wake(Component& c) {
    if (!c.life_.awoken) {
        c.life_.awoken = true;
        c.awake();
    }
    if (c.life_.enabled && !c.enableNotified_ && !c.life_.removing && c.object_->activeInHierarchy_) {
        c.enableNotified_ = true;
        c.onEnable();
    }
}

void World::bringToLife(SceneObject& object) {
    if (object.live_ || object.destroying_) return;
    object.live_ = true;
    ++activationVersion_;
    SceneObject* parent = object.parent();
    object.activeInHierarchy_ = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    findsChanged();
    if (object.activeInHierarchy_)
        for (std::size_t i = 0; i < object.components_.size(); ++i) wake(*object.components_[i]);
    for (SceneObject* child : object.children()) bringToLife(*child);
}

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<ObjectId> built = std::exchange(building_, {});
    for (ObjectId id : built) {
        SceneObject* object = get(id);
        // Children come to life with their root.
        if (object && !object->live_ && !(object->parent() && !object->parent()->live_)) bringToLife(*object);
    }
}

void World::refreshActivation(SceneObject& object) {
    SceneObject* parent = object.parent();
    const bool active = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    ++activationVersion_;
    findsChanged();
    if (active) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) wake(*object.components_[i]);
    } else {
        for (auto& c : object.components_)
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->onDisable();
            }
    }
    for (SceneObject* child : object.children()) refreshActivation(*child);
}

void World::componentEnabledChanged(Component& c) {
    ++activationVersion_;
    if (!c.object_->live_ || !c.object_->activeInHierarchy_) return;
    if (c.life_.enabled) {
        wake(c);
    } else if (c.enableNotified_) {
        c.enableNotified_ = false;
        c.onDisable();
    }
}

void World::markDestroy(SceneObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    ++structureVersion_;
    pendingDestroy_.push_back(object.id());
}

void World::markRemove(Component& component) {
    if (component.life_.removing) return;
    component.life_.removing = true;
    ++structureVersion_;
    ++activationVersion_;
    findsChanged();
    pendingRemove_.push_back({ObjectRef(component.object()), &component});
}

void World::destroyPending() {
    // onDestroy hooks may remove more; keep going until nothing is left.
    while (!pendingDestroy_.empty() || !pendingRemove_.empty()) {
        std::vector<Component*> dead;
        std::vector<ObjectId> freed;
        for (const PendingRemoval& r : std::exchange(pendingRemove_, {})) {
            SceneObject* object = r.object.get();
            if (!object || object->destroying_) continue; // gone, or goes, with its object
            Component* c = r.component;
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->onDisable();
            }
            if (c->life_.awoken) c->onDestroy();
            dead.push_back(c);
        }
        for (ObjectId id : std::exchange(pendingDestroy_, {}))
            if (SceneObject* object = get(id)) destroyTree(*object, dead, freed);
        forgetComponents(dead);
        for (ObjectId id : freed) freeSlot(id);
        if (!freed.empty()) std::erase_if(creationOrder_, [this](ObjectId id) { return !get(id); });
    }
}

void World::destroyTree(SceneObject& object, std::vector<Component*>& dead, std::vector<ObjectId>& freed) {
    object.destroying_ = true;
    ++structureVersion_;
    ++activationVersion_;
    findsChanged();
    for (SceneObject* child : object.children()) destroyTree(*child, dead, freed);
    for (auto& c : object.components_) {
        c->life_.removing = true;
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->onDisable();
        }
        if (c->life_.awoken) c->onDestroy();
        dead.push_back(c.get());
    }
    for (std::size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->objectDestroyed(object);
    sequences_.killOwnedBy(object.id());
    freed.push_back(object.id());
}

void World::forgetComponents(const std::vector<Component*>& dead) {
    if (dead.empty()) return;
    findsChanged();
    const std::unordered_set<const Component*> gone(dead.begin(), dead.end());
    auto isGone = [&](Behaviour* b) { return gone.count(b) != 0; };
    for (auto* list : {&fixedTicks_, &updateTicks_, &lateTicks_}) std::erase_if(*list, isGone);
    std::erase_if(unstarted_, isGone);
    // Components removed on their own (their object stays) are freed here.
    for (Component* c : dead) {
        SceneObject& owner = c->object();
        if (owner.destroying_) continue;
        std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
}

void World::freeSlot(ObjectId id) {
    SceneObject* object = get(id);
    if (!object) return;
    findsChanged();
    if (SceneObject* parent = object->parent(); parent && !parent->destroying_)
        std::erase(parent->children_, id);
    SlotTable::Slot& slot = slots_.slots_[id.index];
    slot.object.reset();
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(id.index);
    --liveCount_;
}

} // namespace mw
