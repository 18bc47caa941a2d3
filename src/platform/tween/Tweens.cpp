#include "platform/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Tintable.h"
#include "platform/core/World.h"
#include "platform/tween/TweenKinds.h"
#include "platform/tween/TweenLedgers.h"
#include "platform/tween/TweenState.h"

namespace mw {

using detail::TweenKind;

Tweens::Tweens(World& world) : world_(world), ledgers_(std::make_unique<detail::TweenLedgers>()) {
    world_.setPendingPoseWriter(this);
}

// The world's objects are gone by now (the world frees its engine parts last).
Tweens::~Tweens() { world_.setPendingPoseWriter(nullptr); }

void Tweens::writePendingPose(SceneObject& object) {
    // Each share behind its tween's time is worked out, and each to-tween's value written, as
    // the tween's last frame would have (the fields they read change only after this write
    // has been made: see keepWriteBack).
    ledgers_->writePending(
        object,
        [this](detail::TweenRef& ref, glm::dvec3& share) {
            State* t = entry(ref);
            if (!t || !t->shareDue) return;
            t->shareDue = false;
            share = detail::shareAt(*t, world_.random(), t->elapsed / t->duration, false);
        },
        [this, &object](detail::TweenRef ref) {
            State* t = entry(ref);
            if (!t || !t->shareDue) return;
            t->shareDue = false;
            detail::applyAt(*t, object, *ledgers_, world_.random(), t->elapsed / t->duration, false);
        });
}

void Tweens::beforeOptionChange(const State& t) {
    if (!t.shareDue) return;
    if (SceneObject* object = targetOf(t)) object->writePendingPose();
}

// --- making tweens ---

TweenHandle Tweens::add(TweenKind kind, SceneObject& object, const Vec3& value, Axis axes) {
    State& t = born_.emplace_back();
    t.id = nextId_++;
    t.kind = kind;
    t.setDuration(t.duration);
    t.target = object.ref();
    t.to = value;
    t.axes = axes;
    t.bornFrame = world_.time().frameCount;
    byObject_.add(object.id(), t.id);
    return TweenHandle(this, t.id);
}

TweenHandle Tweens::addTint(TweenKind kind, Tintable& part, const Color& target) {
    auto* component = dynamic_cast<Component*>(&part);
    if (!component) {
        logLine("tween: a tinted part that is not a component cannot be tweened (it has no object to die with)");
        return {};
    }
    TweenHandle h = add(kind, component->object(), Vec3(0), Axis::All);
    State& t = *find(h.id_);
    t.tint = target;
    t.onePart = true;
    t.parts.push_back({ComponentHandle(component), {}});
    return h;
}

TweenHandle Tweens::moveTo(SceneObject& object, const Vec3& worldTarget, Axis axes) {
    return add(TweenKind::MoveTo, object, worldTarget, axes);
}
TweenHandle Tweens::moveLocalTo(SceneObject& object, const Vec3& localTarget, Axis axes) {
    return add(TweenKind::MoveLocalTo, object, localTarget, axes);
}
TweenHandle Tweens::moveBy(SceneObject& object, const Vec3& offset) {
    return add(TweenKind::MoveBy, object, offset, Axis::All);
}
TweenHandle Tweens::shake(SceneObject& object, const Vec3& amount) {
    return add(TweenKind::Shake, object, amount, Axis::All);
}
TweenHandle Tweens::scaleTo(SceneObject& object, const Vec3& target, Axis axes) {
    return add(TweenKind::ScaleTo, object, target, axes);
}
TweenHandle Tweens::scaleTo(SceneObject& object, float target, Axis axes) {
    return add(TweenKind::ScaleTo, object, Vec3(target), axes);
}
TweenHandle Tweens::scaleBy(SceneObject& object, const Vec3& factors) {
    return add(TweenKind::ScaleBy, object, factors, Axis::All);
}
TweenHandle Tweens::scaleBy(SceneObject& object, float factor, Axis axes) {
    Vec3 factors(1);
    for (int i = 0; i < 3; ++i)
        if (hasAxis(axes, i)) factors[i] = factor;
    return add(TweenKind::ScaleBy, object, factors, Axis::All);
}
TweenHandle Tweens::rotateTo(SceneObject& object, const Vec3& eulerDegrees, Axis axes) {
    return add(TweenKind::RotateTo, object, eulerDegrees, axes);
}
TweenHandle Tweens::rotateBy(SceneObject& object, const Vec3& turns) {
    return add(TweenKind::RotateBy, object, turns, Axis::All);
}
TweenHandle Tweens::colorTo(SceneObject& object, const Color& target) {
    TweenHandle h = add(TweenKind::ColorTo, object, Vec3(0), Axis::All);
    find(h.id_)->tint = target;
    return h;
}
TweenHandle Tweens::fadeTo(SceneObject& object, float alpha) {
    TweenHandle h = add(TweenKind::FadeTo, object, Vec3(0), Axis::All);
    find(h.id_)->tint.a = alpha;
    return h;
}
TweenHandle Tweens::colorTo(Tintable& part, const Color& target) { return addTint(TweenKind::ColorTo, part, target); }
TweenHandle Tweens::fadeTo(Tintable& part, float alpha) {
    Color target;
    target.a = alpha;
    return addTint(TweenKind::FadeTo, part, target);
}

// --- finding and ending ---

Tweens::State* Tweens::entry(std::uint64_t id) {
    auto byId = [](const State& t, std::uint64_t wanted) { return t.id < wanted; };
    for (std::vector<State>* list : {&tweens_, &born_}) {
        auto it = std::lower_bound(list->begin(), list->end(), id, byId);
        if (it != list->end() && it->id == id) return &*it;
    }
    return nullptr;
}

Tweens::State* Tweens::entry(detail::TweenRef& ref) {
    // Where it was found last, unless the list has closed up since (or it is new).
    if (ref.hint < tweens_.size() && tweens_[ref.hint].id == ref.id) return &tweens_[ref.hint];
    State* t = entry(ref.id);
    if (t && !tweens_.empty() && t >= &tweens_.front() && t <= &tweens_.back())
        ref.hint = static_cast<std::uint32_t>(t - tweens_.data());
    return t;
}

Tweens::State* Tweens::find(std::uint64_t id) {
    State* t = entry(id);
    return t && !t->dead ? t : nullptr;
}

std::size_t Tweens::count() const {
    auto live = [](const State& t) { return !t.dead; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(born_.begin(), born_.end(), live));
}

void Tweens::retire(State& t) {
    // Dead tweens stay in the list until the end of the next advance, so that nothing shifts
    // under an advance that is walking it.
    t.dead = true;
    const bool by = t.started && isBy(t.kind);
    // A kept-back write is made on the shares as they were, before this one is folded in; a
    // to-tween's kept-back write stands for one already made, which stays.
    if (by || t.shareDue)
        if (SceneObject* object = targetOf(t)) object->writePendingPose();
    if (by) ledgers_->settle(t.target.id(), detail::channelOf(t.kind), t.id);
}

void Tweens::killAll(SceneObject& object) {
    for (std::uint64_t id : byObject_.of(object.id()))
        if (State* t = find(id)) retire(*t);
}

void Tweens::objectDestroyed(SceneObject& object) {
    // Whatever still reads the object as it goes (another part's farewell) sees the written pose.
    object.writePendingPose();
    for (std::uint64_t id : byObject_.of(object.id()))
        if (State* t = entry(id)) t->dead = true;
    byObject_.forget(object.id());
    ledgers_->forget(object.id());
}

void Tweens::complete(State& t) {
    retire(t);
    if (t.onComplete) std::exchange(t.onComplete, {})();
}

// --- the frame ---

inline SceneObject* Tweens::targetOf(const State& t) const {
    // Looked up for every tween every frame: an object of this world is found inline.
    return t.target.world() == &world_ ? world_.get(t.target.id()) : t.target.get();
}

void Tweens::advance(double scaledDelta) {
    for (State& t : born_) tweens_.push_back(std::move(t));
    born_.clear();
    const double unscaledDelta = world_.time().unscaledDeltaTime;
    const double deltas[2] = {scaledDelta, unscaledDelta}; // by `unscaled`
    const std::uint64_t frame = world_.time().frameCount;
    bool anyDead = false;
    for (State& t : tweens_) {
        if (t.shareDue) {
            // A wheel nothing reads: its write is kept back already, so its object is there
            // (it would have been written before it went), still pending and still stale, as
            // this frame's write would leave it. In the middle of its leg only its time moves.
            // (Due means alive, started, of a duration above 0 and on a live object: each
            // change of those makes the write first, which ends it.)
            const double elapsed = t.elapsed + deltas[t.unscaled];
            if (elapsed <= t.lastMidLeg) {
                t.elapsed = elapsed;
                continue;
            }
        }
        if (!t.dead && t.bornFrame != frame) {
            const double dt = t.unscaled ? unscaledDelta : scaledDelta;
            const bool midLeg = t.started && t.duration > 0 && t.elapsed + dt + Time::kEpsilon < t.duration;
            SceneObject* object = targetOf(t);
            if (!object) {
                retire(t);
            } else if (midLeg) {
                // The usual frame of a tween, in the middle of a leg: what step() would do.
                t.elapsed += dt;
                if (keepWriteBack(t, *object))
                    t.shareDue = true;
                else
                    detail::applyAt(t, *object, *ledgers_, world_.random(), t.elapsed / t.duration, false);
            } else {
                step(t, *object, dt);
            }
        }
        anyDead = anyDead || t.dead;
    }
    if (!anyDead) return;
    for (const State& t : tweens_)
        if (t.dead) byObject_.remove(t.target.id(), t.id);
    std::erase_if(tweens_, [](const State& t) { return t.dead; });
}

bool Tweens::keepWriteBack(const State& t, SceneObject& object) {
    // A tween in the middle of a leg on an object of this world (whose objects call this
    // world's tweens back) keeps its write back, if what it writes then is what this frame's
    // write would have left. A by-tween's share is worked out when the write is made, from the
    // tween's time, leg, change and curve. A to-tween of a local position or scale writes its
    // axes from its start, target, time, leg and curve, and keeps the others as they are, which
    // nothing changes unseen (a write makes this one first); a rotate-to does so on all three
    // axes only (on some, the others are read back through Euler angles, which round). Each of
    // those fields changes only after the write has been made (step, begin's read of the start,
    // retire and the handle's options make it first). Not a shake: it draws on the world's
    // random source every frame, and the draws must stay in their frames. Not a world-space
    // move (its value depends on the parent's pose) or a tint.
    if (!writesDeferred_ || t.target.world() != &world_) return false;
    if (isBy(t.kind))
        return t.kind != TweenKind::Shake && ledgers_->defer(object, detail::channelOf(t.kind), t.id);
    const bool local = t.kind == TweenKind::MoveLocalTo || t.kind == TweenKind::ScaleTo;
    if (!local && !(t.kind == TweenKind::RotateTo && t.axes == Axis::All)) return false;
    return ledgers_->keepWrite(object, detail::channelOf(t.kind), {t.id, static_cast<std::uint32_t>(&t - tweens_.data())});
}

void Tweens::step(State& t, SceneObject& object, double dt) {
    // A kept-back write of this tween alone is not made: its leg ends here, so it writes the
    // channel over next, unseen in between (a wheel at the end of each turn). Other tweens'
    // kept-back writes on the object are made first, as they came first.
    if (t.shareDue && ledgers_->dropOwnPending(object, detail::channelOf(t.kind), t.id)) {
        t.shareDue = false;
        // Nothing else kept back on the object: nothing to call back for.
        if (!ledgers_->anyKeptBack(object)) object.dropPoseWritePending();
    }
    object.writePendingPose();
    if (!t.started) {
        t.waited += dt;
        if (t.waited + Time::kEpsilon < t.delay) return;
        // Time past the end of the delay already counts towards the tween.
        dt = std::max(0.0, t.waited - t.delay);
        begin(t, object);
    }
    t.elapsed += dt;
    for (;;) {
        if (t.duration > 0 && t.elapsed + Time::kEpsilon < t.duration) {
            detail::applyAt(t, object, *ledgers_, world_.random(), t.elapsed / t.duration, false);
            return;
        }
        detail::applyAt(t, object, *ledgers_, world_.random(), 1, true);
        t.elapsed = t.duration > 0 ? std::max(0.0, t.elapsed - t.duration) : 0;
        if (t.loop == Loop::PingPong && !t.backLeg) {
            t.backLeg = true;
            continue;
        }
        t.backLeg = false;
        ++t.cyclesDone;
        if (t.cycles != kForever && t.cyclesDone >= t.cycles) {
            complete(t);
            return;
        }
        // A loop of duration 0 would otherwise spin here for ever: it plays one cycle a frame.
        if (t.duration <= 0) {
            endCycle(t);
            return;
        }
        // The next cycle writes at once, below (a wheel at the end of each turn).
        if (isBy(t.kind)) ledgers_->restart(t.target.id(), detail::channelOf(t.kind), t.id);
    }
}

void Tweens::begin(State& t, SceneObject& object) {
    detail::captureStart(t, object);
    takeOverFrom(t);
    t.started = true;
}

void Tweens::endCycle(State& t) {
    // A by-tween's finished cycle becomes part of the base, and the next cycle adds on top.
    // (It follows the leg's last write, made at once: nothing is kept back to make first.)
    if (isBy(t.kind)) ledgers_->settle(t.target.id(), detail::channelOf(t.kind), t.id);
}

void Tweens::takeOverFrom(const State& newer) {
    if (isBy(newer.kind)) return;
    const detail::Family family = detail::familyOf(newer.kind);
    auto rival = [&](const State& older) {
        return &older != &newer && !older.dead && older.started && !isBy(older.kind) &&
               detail::familyOf(older.kind) == family;
    };
    if (family != detail::Family::Color && family != detail::Family::Fade) {
        // Position, scale and rotation belong to the tween's own object.
        for (std::uint64_t id : byObject_.of(newer.target.id())) {
            State* older = entry(id);
            if (!older || !rival(*older)) continue;
            older->axes = without(older->axes, newer.axes);
            if (older->axes == Axis::None) retire(*older);
        }
        return;
    }
    // Tinted parts may sit anywhere below the object a colour tween was made on.
    for (State& older : tweens_) {
        if (!rival(older) || older.parts.empty()) continue;
        std::erase_if(older.parts, [&](const detail::TintPart& p) {
            return std::any_of(newer.parts.begin(), newer.parts.end(),
                               [&](const detail::TintPart& q) { return q.component == p.component; });
        });
        if (older.parts.empty()) retire(older);
    }
}

} // namespace mw
