#include "world/ScreenEdges.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace game::edges {

void find(const mw::Behaviour& who, mw::ObjectRef& low, mw::ObjectRef& high) {
    mw::World& world = who.world();
    low = world.find(kLow);
    high = world.find(kHigh);
    for (const char* name : {kLow, kHigh})
        if (!world.find(name))
            mw::logLine(who.type().name + " on '" + who.object().name() + "': no object named " + name +
                        "; it never wraps at that edge");
}

bool isEdgeName(const std::string& name) { return name == kLow || name == kHigh; }

} // namespace game::edges
