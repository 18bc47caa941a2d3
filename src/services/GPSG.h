#pragma once
// The game's one way into the game service: the first GPSG created registers itself and
// outlives every scene load; any later one removes itself when it is created. It configures
// and activates the client once per process, can sign the player in by itself, and offers
// sign-in, the leaderboard and achievements screens and score posting to buttons.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/SceneObject.h" // ins.get() below
#include "platform/core/TypeInfo.h"

namespace mw {
class GameServicesClient;
}

namespace game {

class GPSG final : public mw::Behaviour {
public:
    // The registered instance; empty until the first GPSG is created.
    static inline mw::ComponentRef<GPSG> ins;
    // The activated client; empty until the first set-up configured it, and the mark that it is.
    static inline mw::GameServicesClient* platform = nullptr;

    bool autoLogin = false;

    static void bind(mw::Fields<GPSG>& f) {
        f.field("autoLogin", &GPSG::autoLogin)
            .op("TryToLogin", &GPSG::TryToLogin)
            .op("ShowLeaderBoard", &GPSG::ShowLeaderBoard)
            .op("ShowAchievements", &GPSG::ShowAchievements);
    }

    void awake() override;
    void start() override;

    void TryToLogin();
    void ShowLeaderBoard();
    void ShowAchievements();
    // Scores below 1 are not posted, nor any while the player is signed out.
    void PostScoreToLeaderboard(std::int64_t score);

private:
    bool registered() const { return ins.get() == this; }
};

} // namespace game
