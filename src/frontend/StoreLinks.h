#pragma once
// The app-store pages the rate buttons open: https on the store's web host (a setting of the
// platform), the details page of an app by its package identifier.
#include <string>
#include <string_view>

namespace mw {
class World;
}

namespace game::store {

inline constexpr const char* kThisGame = "com.Wendlow.Marshwick";
inline constexpr const char* kOtherGame = "com.Wendlow.Tallowbrig";

std::string detailsPage(mw::World& world, std::string_view packageId);
// Opens it through the platform (no shell involved).
void open(mw::World& world, std::string_view packageId);

} // namespace game::store
