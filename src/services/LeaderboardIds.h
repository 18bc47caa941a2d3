#pragma once
// The game service's leaderboard, as the service issued it. Both ways of posting use it.
namespace game {

inline constexpr const char* leaderboard_top_hoppers_ranking = "CgkIwMarshwickTopHoppers";

} // namespace game
