/*
 * Hands out a world's preference store through its Preferences subsystem, making an in-memory one
 * on first use if none was installed.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/World.h"

namespace mw {

PrefStore& Preferences::store() {
    if (!store_) store_ = PrefStore::open(":memory:");
    return *store_;
}

PrefStore& prefs(World& world) { return world.subsystem<Preferences>().store(); }

void installPrefs(World& world, std::unique_ptr<PrefStore> store) {
    world.subsystem<Preferences>().install(std::move(store));
}

} // namespace mw
