/*
 * Turns its object about x in an endless linear loop, each pass lasting rotTme seconds.
 */
#include "world/BolderRot.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void BolderRot::start() {
    world().subsystem<mw::Tweens>().rotateBy(object(), {1, 0, 0}).duration(rotTme).curve(mw::Ease::Linear).loop(mw::Loop::Restart);
}

} // namespace game
