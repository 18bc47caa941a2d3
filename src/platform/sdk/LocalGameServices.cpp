/*
 * Answers the game's sign-in, score and leaderboard requests from a local ScoreBook. Sign-in needs
 * initialize first and fills player_, which score reports then store as the poster's name.
 * Outcomes go through answer, so a request ends before its callback runs. scores_ is never null:
 * it starts as an in-memory book and openScores swaps in another.
 */
#include "platform/sdk/LocalGameServices.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/ScoreOverlays.h"

namespace mw {

namespace {
// The profile is named after the device's user, as far as a name on a leaderboard can show it.
std::string deviceUserName() {
    // The limit of 16 counts kept characters, not those read: "ann lee" becomes "annlee". The cast
    // is needed because isalnum is undefined for negative char values.
    std::string name;
    if (const char* user = std::getenv("USER"))
        for (const char* c = user; *c && name.size() < 16; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_' || *c == '-' || *c == '.') name += *c;
    return name.empty() ? "Player" : name;
}
} // namespace

LocalGameServices::LocalGameServices(World& world)
    : world_(world), scores_(ScoreBook::open(":memory:")), defaultPlayer_(deviceUserName()) {}
LocalGameServices::~LocalGameServices() = default;

LocalGameServices& LocalGameServices::of(World& world) { return world.subsystem<LocalGameServices>(); }

GameServicesClient& gameServices(World& world) { return LocalGameServices::of(world); }

// Call this before the first sign-in: player_ is not read again afterwards, and scores already in
// the old book are not carried over.
void LocalGameServices::openScores(const std::string& path) { scores_ = ScoreBook::open(path); }

void LocalGameServices::debug(const std::string& text) const {
    if (debugLog_) logLine("game services: " + text);
}

void LocalGameServices::answer(Result done, bool ok) {
    // An empty callback is allowed and means the caller wants no result.
    if (done) world_.after(0, [done = std::move(done), ok] { done(ok); });
}

void LocalGameServices::initialize(const GameServicesConfiguration&) {
    initialized_ = true;
    debug("initialised");
}

GameServicesClient& LocalGameServices::activate() {
    active_ = true;
    debug("active");
    return *this;
}

void LocalGameServices::signIn(Result done) {
    if (!initialized_) {
        debug("sign-in refused: the client is not initialised");
        answer(std::move(done), false);
        return;
    }
    if (!online_) {
        debug("sign-in failed: the service is offline");
        answer(std::move(done), false);
        return;
    }
    if (!signedIn_) {
        // A name already stored in the profile wins over defaultPlayer_. Later sign-ins keep
        // player_ and skip the read.
        player_ = scores_->playerName(defaultPlayer_);
        signedIn_ = true;
    }
    debug("signed in as " + player_);
    answer(std::move(done), true);
}

void LocalGameServices::reportScore(std::int64_t score, std::string_view leaderboardId, Result done) {
    const std::string board(leaderboardId);
    // Stays false on each refusal below, so the single answer at the end serves every branch.
    bool ok = false;
    if (!signedIn_)
        debug("score " + std::to_string(score) + " not reported: nobody is signed in");
    else if (!online_)
        debug("score " + std::to_string(score) + " not reported: the service is offline");
    else if (board.empty())
        debug("score " + std::to_string(score) + " not reported: no leaderboard named");
    else {
        ok = scores_->add({board, player_, score, static_cast<std::int64_t>(std::time(nullptr))});
        debug("score " + std::to_string(score) + (ok ? " reported to " : " could not be saved for ") + board);
    }
    answer(std::move(done), ok);
}

void LocalGameServices::showLeaderboard() {
    debug("showing the leaderboard");
    // The empty id asks for all boards, so scores from different leaderboards are ranked together.
    showLeaderboardOverlay(world_, scores_->top("", kShownScores));
}

void LocalGameServices::showAchievements() {
    debug("showing the achievements");
    showAchievementsOverlay(world_);
}

std::string LocalGameServices::describe() const {
    std::string text = "local game services (";
    // Inactive is tested first, so a client that signed in without activate still reads as
    // inactive.
    text += !active_ ? "inactive" : signedIn_ ? "signed in as " + player_ : "signed out";
    if (!online_) text += ", offline";
    return text + ")";
}

} // namespace mw
