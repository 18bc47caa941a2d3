/*
 * Moves a single screen coordinate of an object, by a tween or, for a time of 0 or less, by
 * setting it directly.
 */
#include "play/ScreenPlaces.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game::screen {

namespace {

void setAxis(mw::SceneObject& object, mw::Axis axis, float value) {
    mw::Vec3 at = object.position();
    (axis == mw::Axis::X ? at.x : at.y) = value;
    object.setPosition(at);
}

void slide(const mw::ObjectRef& object, mw::Axis axis, int to, double seconds) {
    if (!object) return;
    auto& tweens = object->world().subsystem<mw::Tweens>();
    const auto target = static_cast<float>(to);
    if (seconds <= 0) {
        // Running tweens go first, or one still on its way would move the object off the position
        // set next.
        tweens.killAll(*object);
        setAxis(*object, axis, target);
        return;
    }
    // The zeros are fillers: moveTo gets the axis as well, so just that coordinate of the goal
    // counts.
    const mw::Vec3 goal = axis == mw::Axis::X ? mw::Vec3{target, 0, 0} : mw::Vec3{0, target, 0};
    tweens.moveTo(*object, goal, axis).duration(seconds).curve(mw::Ease::OutExpo);
}

} // namespace

void slideY(const mw::ObjectRef& object, int y, double seconds) { slide(object, mw::Axis::Y, y, seconds); }

void slideX(const mw::ObjectRef& object, int x, double seconds) { slide(object, mw::Axis::X, x, seconds); }

void parkBar(const mw::ObjectRef& bar, float restY, int y) {
    if (!bar) return;
    bar->world().subsystem<mw::Tweens>().killAll(*bar);
    setAxis(*bar, mw::Axis::Y, restY);
    mw::resolveLayoutsUnder(*bar);
    setAxis(*bar, mw::Axis::Y, static_cast<float>(y));
}

} // namespace game::screen
