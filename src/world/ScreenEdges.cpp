#include "world/ScreenEdges.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace game::edges {

namespace {
// The last answer, for the world whose find version it was found at: a scene's lane objects
// start one after another, each asking the same, and each look-up walks the world's objects.
// The version's values are never shared between worlds, so this cannot be another world's.
struct LastFound {
    std::uint64_t findVersion = 0;
    mw::ObjectRef low, high;
};
thread_local LastFound last;
} // namespace

void find(const mw::Behaviour& who, mw::ObjectRef& low, mw::ObjectRef& high) {
    mw::World& world = who.world();
    if (world.findVersion() != last.findVersion) {
        last.low = world.find(kLow);
        last.high = world.find(kHigh);
        last.findVersion = world.findVersion();
    }
    // What was found is what is reported on, not looked up again.
    low = last.low;
    high = last.high;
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
