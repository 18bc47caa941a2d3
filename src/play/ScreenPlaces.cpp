#include "play/ScreenPlaces.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game::screen {

void slideY(const mw::ObjectRef& object, int y, double seconds) {
    if (!object) return;
    object->world()
        .subsystem<mw::Tweens>()
        .moveTo(*object, {0, static_cast<float>(y), 0}, mw::Axis::Y)
        .duration(seconds)
        .curve(mw::Ease::OutExpo);
}

void slideX(const mw::ObjectRef& object, int x, double seconds) {
    if (!object) return;
    object->world()
        .subsystem<mw::Tweens>()
        .moveTo(*object, {static_cast<float>(x), 0, 0}, mw::Axis::X)
        .duration(seconds)
        .curve(mw::Ease::OutExpo);
}

} // namespace game::screen
