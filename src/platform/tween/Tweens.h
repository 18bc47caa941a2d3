#pragma once
// The tweens of one world: values that glide from where they are to a target, or by an amount,
// over a duration. Made per world on first use: `world.subsystem<Tweens>()`.
//
// To-tweens (moveTo, scaleTo, rotateTo, colorTo, fadeTo) read their start value when their delay
// ends and write absolute values for the axes they name. One that starts on axes (or tinted
// parts) that a running to-tween of the same family drives takes them over: the older tween
// loses those axes, and dies when none are left.
//
// By-tweens (moveBy, shake, scaleBy, rotateBy) apply their change as increments, so several
// on one object add up (scale-bys multiply), and on top of whatever else moves the object.
//
// Tweens advance after the scheduled calls, in creation order. A tween counts from the moment
// it is made: one made during a frame first moves on the next frame, so that frame's time
// takes nothing off its delay or duration. A tween dies with its object.
//
// A by-tween in the middle of a leg keeps its write back until something reads or writes the
// object's pose (see PendingPoseWriter.h and TweenLedgers.h), and so does a to-tween of a local
// position or scale, or of a rotation on all three axes: what is then written is bit for bit what the
// frame-by-frame writes would have left, and the object goes stale at the frame the write would
// have been made, so no reader can tell. Nothing is read, nothing is written: a wheel's spin or
// a turtle's head turn that nothing draws costs its time a frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/PendingPoseWriter.h"
#include "platform/core/Subsystem.h"
#include "platform/tween/Axis.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/TweensByObject.h"

namespace mw {

class World;
class SceneObject;
class Tintable;

namespace detail {
class TweenLedgers;
struct TweenRef;
} // namespace detail

class Tweens : public Subsystem, private PendingPoseWriter {
public:
    explicit Tweens(World& world);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Position: world or local (against the parent) target.
    TweenHandle moveTo(SceneObject& object, const Vec3& worldTarget, Axis axes = Axis::All);
    TweenHandle moveLocalTo(SceneObject& object, const Vec3& localTarget, Axis axes = Axis::All);
    // An offset along the object's own axes as they point when the tween starts, in world units.
    TweenHandle moveBy(SceneObject& object, const Vec3& offset);
    // Jitters around where the object is, up to `amount` along each axis of its parent's space,
    // fading as the curve runs from 0 to 1, and ends where it began. Draws on world.random().
    TweenHandle shake(SceneObject& object, const Vec3& amount);

    // Local scale.
    TweenHandle scaleTo(SceneObject& object, const Vec3& target, Axis axes = Axis::All);
    TweenHandle scaleTo(SceneObject& object, float target, Axis axes = Axis::All);
    TweenHandle scaleBy(SceneObject& object, const Vec3& factors);
    TweenHandle scaleBy(SceneObject& object, float factor, Axis axes = Axis::All);

    // Local Euler angles in degrees, each axis the short way round.
    TweenHandle rotateTo(SceneObject& object, const Vec3& eulerDegrees, Axis axes = Axis::All);
    // Whole turns about the object's own axes (1 = 360 degrees).
    TweenHandle rotateBy(SceneObject& object, const Vec3& turns);

    // Colour (red, green, blue; alpha is left to fades) and alpha of every Tintable component
    // of the object and its descendants, as found when the tween starts...
    TweenHandle colorTo(SceneObject& object, const Color& target);
    TweenHandle fadeTo(SceneObject& object, float alpha);
    // ...or of one tinted component (a light, one interface element).
    TweenHandle colorTo(Tintable& part, const Color& target);
    TweenHandle fadeTo(Tintable& part, float alpha);

    void killAll(SceneObject& object);
    // Tweens alive, counting those still in their delay.
    std::size_t count() const;

    void advance(double scaledDelta) override;
    void objectDestroyed(SceneObject& object) override;

    // Whether by-tweens keep their mid-leg writes back (the default). Off, each writes every
    // frame: the same values, at a cost; the tests compare the two.
    void setWritesDeferred(bool on) { writesDeferred_ = on; }

private:
    friend class TweenHandle;
    using State = detail::TweenState;

    TweenHandle add(detail::TweenKind kind, SceneObject& object, const Vec3& value, Axis axes);
    TweenHandle addTint(detail::TweenKind kind, Tintable& part, const Color& target);
    // The live tween with this id, or null; `entry` also finds it dead.
    State* find(std::uint64_t id);
    State* entry(std::uint64_t id);
    // The same by a reference that remembers where the tween was found.
    State* entry(detail::TweenRef& ref);

    void writePendingPose(SceneObject& object) override;
    bool keepWriteBack(const State& t, SceneObject& object);
    // Makes the tween's kept-back write before one of the options its share is worked out from
    // changes.
    void beforeOptionChange(const State& t);
    SceneObject* targetOf(const State& t) const;
    void step(State& t, SceneObject& object, double dt);
    void begin(State& t, SceneObject& object);
    void takeOverFrom(const State& newer);
    void endCycle(State& t);
    void retire(State& t);
    void complete(State& t);

    World& world_;
    // Kept by value and walked in creation order (ids ascend in both lists). A tween made
    // between advances, or by a callback during one, waits in `born_` and joins `tweens_` when
    // the next advance begins, so that nothing moves under an advance walking `tweens_`.
    std::vector<State> tweens_;
    std::vector<State> born_;
    detail::TweensByObject byObject_;
    std::unique_ptr<detail::TweenLedgers> ledgers_;
    std::uint64_t nextId_ = 1;
    bool writesDeferred_ = true;
};

} // namespace mw
