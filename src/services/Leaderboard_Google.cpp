#include "services/Leaderboard_Google.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/sdk/GameServices.h"
#include "play/GameplayMang.h"
#include "services/LeaderboardIds.h"

namespace game {

void Leaderboard_Google::start() {
    if (!isSplashScreen) return;
    // The splash configures the client itself, whether or not a GPSG already has.
    mw::GameServicesClient& client = mw::gameServices(world());
    client.initialize(mw::GameServicesConfiguration::defaults());
    client.setDebugLog(true);
    client.activate();
    client.signIn([](bool ok) { mw::logLine(ok ? "Login Sucess" : "Login failed"); });
}

void Leaderboard_Google::update() {
    if (!postScore) return;
    postScore = false;
    mw::GameServicesClient& client = mw::gameServices(world());
    if (!client.isSignedIn()) return;
    // No lower bound on this path: a run that ends on 0 posts 0.
    client.reportScore(static_cast<std::int64_t>(GameplayMang::curScre), leaderboard_top_hoppers_ranking,
                       [](bool ok) { mw::logLine(ok ? "Score Posted Success" : "Score pOsted Failed"); });
}

void Leaderboard_Google::OnShowLeaderBoard() { mw::gameServices(world()).showLeaderboard(); }

} // namespace game
