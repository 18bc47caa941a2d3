#pragma once
// The leaderboard poster. For now only the flag through which the stage manager asks for the
// score to be posted; the poster that consumes it arrives with the online services.
#include "platform/core/Component.h"

namespace game {

class Leaderboard_Google final : public mw::Behaviour {
public:
    // Raised by the stage manager at every goal and every game over; the leaderboard poster
    // of the current scene consumes it and posts the run's score.
    static inline bool postScore = false;
};

} // namespace game
