#pragma once
// The runtime: owns every scene object, runs the frame in its fixed order, loads scenes and
// instantiates templates. One per process in the game; tests make their own.
//
// The frame (after the platform's events, before rendering):
//   physics steps (behaviours' physics ticks, then subsystems' fixed step) -> starts ->
//   frame ticks -> due scheduled calls and sequences -> tweens -> late ticks ->
//   removals -> a pending scene change.
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ContentSource.h"
#include "platform/core/PendingPoseWriter.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSettings.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Sequence.h"
#include "platform/core/SlotTable.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

namespace mw {


class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- the frame ---
    void frame(double unscaledDelta);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Sequences& sequences() { return sequences_; }

    // Runs `fn` after `delay` game seconds; tied to `owner` when given (it dies with it).
    void after(double delay, std::function<void()> fn, ObjectRef owner = {});

    // --- objects ---
    // A new object, live at once unless created while a scene or template is being built.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Inline, as every handle, parent and child look-up is (they go to the slot table directly).
    SceneObject* get(ObjectId id) const { return slots_.get(id); }

    // Active objects only, first in creation order.
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // By name, or by a "/"-path from a root object ("HUD/TopBar/Score").
    SceneObject* find(std::string_view nameOrPath) const;
    // The first enabled component of class C on an active object, in creation order: the
    // scene's one stage manager, its one set of direction buttons.
    template <class C> C* findComponent() const {
        for (ObjectId id : creationOrder_)
            if (SceneObject* o = get(id); o && o->activeInHierarchy())
                if (C* c = o->getComponent<C>(); c && c->enabled()) return c;
        return nullptr;
    }
    // Every live object (active or not), in creation order.
    std::vector<SceneObject*> allObjects() const;
    std::size_t objectCount() const { return liveCount_; }
    // Goes up whenever an object is given another parent or is marked for destruction, or a
    // component is marked for removal: a cache of which object stands under which, or of what
    // is still live, is good while this stays (the physics sync keeps one).
    std::uint64_t structureVersion() const { return structureVersion_; }
    // Goes up whenever what findWithTag, find or an object's getComponent would answer may have
    // changed: an object made, brought to life, its activity changed, renamed, re-tagged or given
    // another parent, an object or component removed, a component added. Its values come from
    // one count for the whole process, so no two worlds ever show the same one: a cache kept on
    // it alone (the main camera's) cannot hand one world's answer to another world.
    std::uint64_t findVersion() const { return findVersion_; }

    // Spawn templates, at the template's own pose or at a world position and rotation.
    SceneObject* instantiate(const TemplateRef& templ, SceneObject* parent = nullptr);
    SceneObject* instantiate(const TemplateRef& templ, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);

    // --- scenes and content ---
    CodeContent& codeContent() { return *codeContent_; }
    // Sources are asked in order; the last added is asked first (files before code).
    void addContentSource(ContentSource& source);
    std::vector<std::string> sceneNames() const;
    bool hasScene(const std::string& name) const;
    // Loads at the end of this frame. An unknown or broken scene is logged and refused.
    bool loadScene(const std::string& name);
    // Tears down the current scene and enters `name` now (the application's first scene).
    bool loadSceneNow(const std::string& name, std::string* error = nullptr);
    const std::string& sceneName() const { return sceneName_; }
    SceneSettings& settings() { return settings_; }
    const SceneSettings& settings() const { return settings_; }

    // --- engine parts ---
    template <class S> S& subsystem() {
        auto it = subsystems_.find(typeid(S));
        if (it == subsystems_.end()) {
            auto made = std::make_unique<S>(*this);
            S& s = *made;
            subsystemOrder_.push_back(made.get());
            subsystems_.emplace(typeid(S), std::move(made));
            return s;
        }
        return static_cast<S&>(*it->second);
    }
    template <class S> S* findSubsystem() const {
        auto it = subsystems_.find(typeid(S));
        return it == subsystems_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Who writes the pose writes kept back on this world's objects (the tweens, when made);
    // null: none are.
    void setPendingPoseWriter(PendingPoseWriter* writer) { pendingPoseWriter_ = writer; }

    // Screen size in pixels (the renderer sets it; headless runs use 1280x720).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int w, int h) { screenWidth_ = w, screenHeight_ = h; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Objects created inside a build scope come to life together when the outermost scope
    // ends, so every field is set before any awake runs.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }
        ~BuildScope() { world_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

private:
    friend class SceneObject;
    friend class Component;

    // lifecycle
    void attach(SceneObject& object, Component& component);
    void bringToLife(SceneObject& object);
    void refreshActivation(SceneObject& object);
    void componentEnabledChanged(Component& component);
    void wake(Component& component);
    void endBuild();
    void markDestroy(SceneObject& object);
    void markRemove(Component& component);
    void destroyPending();
    void destroyTree(SceneObject& object, std::vector<Component*>& dead, std::vector<ObjectId>& freed);
    void forgetComponents(const std::vector<Component*>& dead);
    void freeSlot(ObjectId id);
    void findsChanged();
    static std::uint64_t nextFindVersion();

    // frame phases
    void physicsPhase();
    void startPhase();
    // The hook as a template argument: each tick calls it as a plain virtual call.
    template <void (Behaviour::*Hook)()> void tickPhase(const std::vector<Behaviour*>& list);
    // Started, staying, and isActiveAndEnabled; inline, as it runs for every behaviour in each tick.
    // The three flags of the behaviour are one word: one load and one compare test them all.
    static bool ticks(const Behaviour& b) {
        constexpr auto word = [](Component::LifeFlags f) { return std::bit_cast<std::uint32_t>(f); };
        constexpr std::uint32_t kTested = word({.enabled = true, .removing = true, .started = true, .awoken = false});
        constexpr std::uint32_t kTicking = word({.enabled = true, .removing = false, .started = true, .awoken = false});
        return (word(b.life_) & kTested) == kTicking && b.object_ && b.object_->activeInHierarchy_;
    }

    // scenes
    std::optional<SceneBuilder> findScene(const std::string& name, std::string& error) const;
    void enterScene(const std::string& name, const SceneBuilder& builder);

    Time time_;
    Random random_;
    Scheduler scheduler_;
    Sequences sequences_;
    double accumulator_ = 0;

    SlotTable slots_{*this};
    std::vector<std::uint32_t> freeSlots_;
    std::vector<ObjectId> creationOrder_; // compacted after removals
    std::size_t liveCount_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t structureVersion_ = 0;
    std::uint64_t findVersion_ = nextFindVersion();

    // The behaviours to tick, in creation order, one list per frame hook: each holds those whose
    // class overrides that hook (most use one or two of the three). Pointers stay valid until removal.
    std::vector<Behaviour*> fixedTicks_, updateTicks_, lateTicks_;
    std::vector<Behaviour*> unstarted_;
    // Goes up whenever a behaviour may have become able to start: one added to unstarted_, an
    // object brought to life or its activity changed, a component enabled or disabled or marked
    // for removal. The start phase walks unstarted_ only when it differs from the value it saw
    // at its last walk.
    std::uint64_t activationVersion_ = 0;
    std::uint64_t startScanVersion_ = ~std::uint64_t{0};
    std::vector<Behaviour*> startWaiting_; // the start phase's list in the making, kept for its capacity
    std::vector<ObjectId> pendingDestroy_;
    // A component marked for removal, with its object's handle: a handle to the component
    // itself would read empty once it is marked. While the object lives the component does
    // too, as only destroyPending frees a component without its object.
    struct PendingRemoval {
        ObjectRef object;
        Component* component;
    };
    std::vector<PendingRemoval> pendingRemove_;
    int buildDepth_ = 0;
    std::vector<ObjectId> building_;

    std::unique_ptr<CodeContent> codeContent_;
    std::vector<ContentSource*> sources_;
    std::string sceneName_;
    std::string pendingScene_;
    SceneSettings settings_;

    std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> subsystemOrder_;
    int screenWidth_ = 1280, screenHeight_ = 720;
    bool quitRequested_ = false;
    PendingPoseWriter* pendingPoseWriter_ = nullptr;
};

} // namespace mw
