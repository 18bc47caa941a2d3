#pragma once
// The shipped game-services client: a local player profile and a leaderboard kept in SQLite
// beside the preferences, shown in an overlay drawn by the interface toolkit. Results come
// back through the callbacks at least one frame after the request, on the main thread, as a
// network service's would. Offline (`--services offline`), sign-in and score reports fail,
// so the game's failure paths run for real.
#include <memory>
#include <string>

#include "platform/core/Subsystem.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/ScoreBook.h"

namespace mw {

class World;

class LocalGameServices : public Subsystem, public GameServicesClient {
public:
    // How many scores the leaderboard screen lists.
    static constexpr int kShownScores = 8;

    explicit LocalGameServices(World& world);
    ~LocalGameServices() override;
    static LocalGameServices& of(World& world);

    // --- settings, from the application ---
    void setOnline(bool online) { online_ = online; }
    bool online() const { return online_; }
    // Where the scores and the profile live; in memory until this is called.
    void openScores(const std::string& path);
    // The name a new profile gets.
    void setDefaultPlayerName(std::string name) { defaultPlayer_ = std::move(name); }

    // --- the client ---
    void initialize(const GameServicesConfiguration& configuration) override;
    void setDebugLog(bool on) override { debugLog_ = on; }
    GameServicesClient& activate() override;
    void signIn(Result done) override;
    bool isSignedIn() const override { return signedIn_; }
    void reportScore(std::int64_t score, std::string_view leaderboardId, Result done) override;
    void showLeaderboard() override;
    void showAchievements() override;
    std::string describe() const override;

    bool initialized() const { return initialized_; }
    bool active() const { return active_; }
    ScoreBook& scores() { return *scores_; }
    const std::string& playerName() const { return player_; }

private:
    void debug(const std::string& text) const;
    // `done(ok)` at the next frame, whatever the time scale.
    void answer(Result done, bool ok);

    World& world_;
    std::unique_ptr<ScoreBook> scores_;
    std::string defaultPlayer_;
    std::string player_;
    bool online_ = true;
    bool initialized_ = false;
    bool active_ = false;
    bool debugLog_ = false;
    bool signedIn_ = false;
};

} // namespace mw
