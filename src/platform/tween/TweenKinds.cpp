#include "platform/tween/TweenKinds.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Tintable.h"

namespace mw::detail {

namespace {

Vec3 lerpAxes(const Vec3& now, const Vec3& from, const Vec3& to, Axis axes, float s) {
    if (axes == Axis::All) return {std::lerp(from.x, to.x, s), std::lerp(from.y, to.y, s), std::lerp(from.z, to.z, s)};
    Vec3 out = now;
    for (int i = 0; i < 3; ++i)
        if (hasAxis(axes, i)) out[i] = std::lerp(from[i], to[i], s);
    return out;
}

// Takes offsets along the object's own axes into its parent's space, so that the ledger can
// add them to the local position and the object moves that far in world units.
glm::dmat3 ownAxesInParentSpace(const SceneObject& o) {
    const glm::mat3 toWorld = glm::mat3_cast(o.rotation());
    if (SceneObject* p = o.parent()) return glm::dmat3(glm::inverse(glm::mat3(p->localToWorld())) * toWorld);
    return glm::dmat3(toWorld);
}

float shortestTurn(float from, float to) {
    const float d = wrapDegrees(to - from);
    return d > 180 ? d - 360 : d;
}

Tintable* tintableOf(const TintPart& p) { return dynamic_cast<Tintable*>(p.component.get()); }

void writeTint(TweenState& t, float s) {
    for (TintPart& p : t.parts) {
        Tintable* part = tintableOf(p);
        if (!part) continue;
        Color c = part->tint();
        if (t.kind == TweenKind::FadeTo) {
            c.a = std::lerp(p.start.a, t.tint.a, s);
        } else {
            c.r = std::lerp(p.start.r, t.tint.r, s);
            c.g = std::lerp(p.start.g, t.tint.g, s);
            c.b = std::lerp(p.start.b, t.tint.b, s);
        }
        part->setTint(c);
    }
}

void writeRotation(TweenState& t, SceneObject& o, float s) {
    // The angles of axes not driven are kept; on all three there are none to read (a turtle's
    // head and tail turn on all three, and reading them back costs more than the turn).
    Vec3 euler = t.axes == Axis::All ? Vec3(0) : o.localEulerAngles();
    for (int i = 0; i < 3; ++i)
        if (hasAxis(t.axes, i))
            euler[i] = s == 1 ? t.to[i] : t.from[i] + float(t.change[i]) * s;
    o.setLocalEulerAngles(euler);
}

} // namespace

glm::dvec3 shareAt(const TweenState& t, Random& random, double legFraction, bool legEnd) {
    if (t.kind == TweenKind::Shake) {
        // Draw every frame, even on the last, so the random sequence does not depend on timing.
        const glm::dvec3 jitter(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        if (legEnd) return glm::dvec3(0);
        return t.change * jitter * double(1 - ease(t.curve, float(legFraction)));
    }
    const double s = ease(t.curve, float(t.backLeg ? 1 - legFraction : legFraction));
    if (t.kind == TweenKind::ScaleBy) return glm::dvec3(1) + (t.change - glm::dvec3(1)) * s;
    return t.change * s;
}

namespace {
// A fade of an object fades what it shows: the object's own parts and those of its active
// children. A part kept hidden below it (a frog's death head, released later) keeps its look.
void collectShownParts(const SceneObject& object, std::vector<TintPart>& out) {
    for (Tintable* part : object.getComponents<Tintable>())
        out.push_back({ComponentHandle(dynamic_cast<Component*>(part)), {}});
    for (const SceneObject* child : object.children())
        if (child->activeSelf()) collectShownParts(*child, out);
}
} // namespace

void captureStart(TweenState& t, SceneObject& o) {
    switch (t.kind) {
    case TweenKind::MoveTo: t.from = o.position(); break;
    case TweenKind::MoveLocalTo: t.from = o.localPosition(); break;
    case TweenKind::ScaleTo: t.from = o.localScale(); break;
    case TweenKind::RotateTo:
        t.from = o.localEulerAngles();
        // The same every frame, so worked out once (a float kept in a double is kept exactly).
        for (int i = 0; i < 3; ++i) t.change[i] = shortestTurn(t.from[i], t.to[i]);
        break;
    case TweenKind::ColorTo:
    case TweenKind::FadeTo:
        if (!t.onePart) collectShownParts(o, t.parts);
        for (TintPart& p : t.parts)
            if (Tintable* part = tintableOf(p)) p.start = part->tint();
        break;
    case TweenKind::MoveBy: t.change = ownAxesInParentSpace(o) * glm::dvec3(t.to); break;
    case TweenKind::Shake:
    case TweenKind::ScaleBy:
    case TweenKind::RotateBy: t.change = glm::dvec3(t.to); break;
    }
}

void applyAt(TweenState& t, SceneObject& o, TweenLedgers& ledgers, Random& random, double legFraction, bool legEnd) {
    if (legEnd) legFraction = 1;
    if (isBy(t.kind)) {
        ledgers.contribute(o, channelOf(t.kind), t.id, shareAt(t, random, legFraction, legEnd));
        return;
    }
    const float s = ease(t.curve, float(t.backLeg ? 1 - legFraction : legFraction));
    // A to-tween's value replaces what was there, by-tweens' shares and all; they go back on
    // top of it, so a shake running with a move ends exactly where the move ends.
    switch (t.kind) {
    case TweenKind::MoveTo:
        o.setPosition(lerpAxes(o.position(), t.from, t.to, t.axes, s));
        ledgers.overwritten(o, Channel::Position);
        break;
    case TweenKind::MoveLocalTo:
        o.setLocalPosition(lerpAxes(o.localPosition(), t.from, t.to, t.axes, s));
        ledgers.overwritten(o, Channel::Position);
        break;
    case TweenKind::ScaleTo:
        o.setLocalScale(lerpAxes(o.localScale(), t.from, t.to, t.axes, s));
        ledgers.overwritten(o, Channel::Scale);
        break;
    case TweenKind::RotateTo: writeRotation(t, o, s); break;
    case TweenKind::ColorTo:
    case TweenKind::FadeTo: writeTint(t, s); break;
    default: break;
    }
}

} // namespace mw::detail
