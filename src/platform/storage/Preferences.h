#pragma once
// The world's preference store, kept by the world as a storage subsystem. A world starts
// with a store in memory; the application installs the player's file when it has a data
// folder, so tests and runs without storage need nothing set up.
#include <memory>

#include "platform/core/Subsystem.h"
#include "platform/storage/PrefStore.h"

namespace mw {

class World;

class Preferences final : public Subsystem {
public:
    explicit Preferences(World&) {}
    PrefStore& store();
    void install(std::unique_ptr<PrefStore> store) { store_ = std::move(store); }

private:
    std::unique_ptr<PrefStore> store_;
};

// The world's store: `mw::prefs(world).setInt("TpScre", 120)`.
PrefStore& prefs(World& world);
// Replaces the world's store (the application's file store).
void installPrefs(World& world, std::unique_ptr<PrefStore> store);

} // namespace mw
