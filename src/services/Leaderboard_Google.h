#pragma once
// The leaderboard poster. In the start-up scene (isSplashScreen) it configures the client and
// signs the player in; in a stage it posts the run's score each time the stage manager raises
// postScore. Its OnShowLeaderBoard opens the service's leaderboard screen for a button.
#include "game/StageRequests.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class Leaderboard_Google final : public mw::Behaviour, public PostScoreRequest {
public:
    // postScore (PostScoreRequest) is raised by the stage manager at every goal and every game
    // over; the poster of the current scene consumes it. It lives for the process, so a
    // request raised just before a scene change is served by the next scene's poster.

    bool isSplashScreen = false;

    static void bind(mw::Fields<Leaderboard_Google>& f) {
        f.field("isSplashScreen", &Leaderboard_Google::isSplashScreen)
            .op("OnShowLeaderBoard", &Leaderboard_Google::OnShowLeaderBoard);
    }

    void start() override;
    void update() override;
    void OnShowLeaderBoard();
};

} // namespace game
