/*
 * Joins the platform's store host and a package identifier into an address.
 */
#include "frontend/StoreLinks.h"

#include "platform/app/Platform.h"

namespace game::store {

std::string detailsPage(mw::World& world, std::string_view packageId) {
    // The identifier is appended unescaped, so it must already suit a query string.
    return "https://" + mw::Platform::of(world).storeHost() + "/store/apps/details?id=" + std::string(packageId);
}

void open(mw::World& world, std::string_view packageId) { mw::Platform::of(world).openUrl(detailsPage(world, packageId)); }

} // namespace game::store
