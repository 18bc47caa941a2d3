#include "world/ScreenEdges.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace game::edges {

void find(const mw::Behaviour& who, mw::ObjectRef& low, mw::ObjectRef& high) {
    mw::World& world = who.world();
    // Each lookup walks the world's objects, and every lane object starts with one of its own:
    // what was found is what is reported on, not looked up again.
    low = world.find(kLow);
    high = world.find(kHigh);
    const auto missing = [&](const char* name) {
        mw::logLine(who.type().name + " on '" + who.object().name() + "': no object named " + name +
                    "; it never wraps at that edge");
    };
    if (!low) missing(kLow);
    if (!high) missing(kHigh);
}

void Kept::find(const mw::Behaviour& who) {
    edges::find(who, low_, high_);
    world_ = &who.world();
    seenAt_ = ~std::uint64_t{0};
}

Kept::Found Kept::lookUp() const {
    if (!world_) return {};
    found_ = {low_.get(), high_.get()};
    seenAt_ = world_->structureVersion();
    return found_;
}

bool isEdgeName(const std::string& name) { return name == kLow || name == kHigh; }

} // namespace game::edges
