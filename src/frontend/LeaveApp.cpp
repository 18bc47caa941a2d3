/*
 * Forwards the press to the platform object belonging to this world.
 */
#include "frontend/LeaveApp.h"

#include "platform/app/Platform.h"

namespace game {

void LeaveApp::leave() { mw::Platform::of(world()).quit(); }

} // namespace game
