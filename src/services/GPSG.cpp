/*
 * Keeps one registered instance and routes sign-in, leaderboard, achievements and score posting
 * through the world's game services client. awake() settles which instance is registered, and
 * start() relies on that before it sets up the client. The screens and score posting first check
 * that the player is signed in.
 */
#include "services/GPSG.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/GameServices.h"
#include "services/LeaderboardIds.h"

namespace game {

namespace {
void logLoginResult(bool ok) { mw::logLine(std::string("Google Play Games Login success: ") + (ok ? "True" : "False")); }
} // namespace

void GPSG::awake() {
    if (ins) {
        object().destroy();
        return;
    }
    ins = this;
    object().keepAcrossLoads();
}

void GPSG::start() {
    // The duplicate of a reloaded scene is on its way out: it must not sign in a second time.
    if (!registered()) return;
    // The pointer is static, so the set-up is skipped once a client has been activated; the
    // automatic sign-in below stands outside this check.
    if (!platform) {
        mw::GameServicesClient& client = mw::gameServices(world());
        client.initialize(mw::GameServicesConfiguration::defaults());
        client.setDebugLog(true);
        platform = &client.activate();
    }
    if (autoLogin) mw::gameServices(world()).signIn(logLoginResult);
}

void GPSG::TryToLogin() {
    mw::logLine("Trying to login");
    // Before the first set-up the pointer is null, so an empty description is logged and the
    // sign-in is still requested.
    mw::logLine("platform: " + (platform ? platform->describe() : std::string()));
    mw::gameServices(world()).signIn(logLoginResult);
}

void GPSG::ShowLeaderBoard() {
    mw::GameServicesClient& client = mw::gameServices(world());
    if (client.isSignedIn())
        client.showLeaderboard();
    else
        mw::logLine("Leaderboard not available");
}

void GPSG::ShowAchievements() {
    mw::GameServicesClient& client = mw::gameServices(world());
    if (client.isSignedIn())
        client.showAchievements();
    else
        mw::logLine("Leaderboard not available");
}

void GPSG::PostScoreToLeaderboard(std::int64_t score) {
    mw::GameServicesClient& client = mw::gameServices(world());
    // Returns without a log line; a score of 1 is the lowest that is sent.
    if (score < 1 || !client.isSignedIn()) return;
    client.reportScore(score, leaderboard_top_hoppers_ranking, [](bool ok) {
        mw::logLine(std::string("Score posted to leaderboard status: ") + (ok ? "True" : "False"));
    });
}

} // namespace game
