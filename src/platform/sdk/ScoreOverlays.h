#pragma once
// The local game service's two screens, drawn over the game: the leaderboard (rank, player,
// score and date of the best posts) and the achievements (none so far). Each closes with its
// button or with Escape.
#include <vector>

#include "platform/sdk/ScoreBook.h"

namespace mw {

class World;
class SceneObject;

// The screen's root object ("LeaderboardOverlay", "AchievementsOverlay"). A screen already up
// is replaced, so pressing the button twice never stacks two.
SceneObject& showLeaderboardOverlay(World& world, const std::vector<ScoreEntry>& best);
SceneObject& showAchievementsOverlay(World& world);

// "24 Dec 2026", in local time.
std::string scoreDate(std::int64_t unixSeconds);

} // namespace mw
