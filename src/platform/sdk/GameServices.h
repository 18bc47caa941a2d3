#pragma once
// The game-services client the game talks to: sign-in, leaderboards and achievements. The
// game never learns how the service works; it builds a default configuration, initialises
// and activates the client, and asks. Results (sign-in, score reports) arrive later, on the
// main thread, through the callbacks it passes, as a network service's would.
//
// `gameServices(world)` is the world's client. The one shipped is local (LocalGameServices.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mw {

class World;

// What the client is initialised with. The default has no options set.
struct GameServicesConfiguration {
    static GameServicesConfiguration defaults() { return {}; }
};

class GameServicesClient {
public:
    using Result = std::function<void(bool)>;

    virtual ~GameServicesClient() = default;

    virtual void initialize(const GameServicesConfiguration& configuration) = 0;
    // The client writes what it does to the device log.
    virtual void setDebugLog(bool on) = 0;
    // Makes this the active social platform and returns it.
    virtual GameServicesClient& activate() = 0;

    // Signs the local user in; `done` hears true once signed in, false when that failed.
    virtual void signIn(Result done) = 0;
    virtual bool isSignedIn() const = 0;
    // Reports a score to a leaderboard; `done` hears whether it was recorded.
    virtual void reportScore(std::int64_t score, std::string_view leaderboardId, Result done) = 0;
    // The service's own screens, drawn over the game.
    virtual void showLeaderboard() = 0;
    virtual void showAchievements() = 0;

    // A short description of the client for the log.
    virtual std::string describe() const = 0;
};

GameServicesClient& gameServices(World& world);

} // namespace mw
