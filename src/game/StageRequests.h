#pragma once
// Requests that the stage manager raises for behaviours in other folders, which consume them.
// Each is a process-wide flag, as the play state is, so the side that raises a request and
// the side that serves it never include each other. The behaviour that serves a request
// inherits its holder, so the flag reads as its own (`CmFllw::fndNewFrg`).
namespace game {

// A death or a goal will be followed by a new frog: the camera lets go and looks for it.
struct FindFrogRequest {
    static inline bool fndNewFrg = false;
};

// A goal or a game over: the leaderboard poster of the scene posts the run's score.
struct PostScoreRequest {
    static inline bool postScore = false;
};

// A goal that leaves goals open: the road rolls its pick-ups again.
struct RestStarsRequest {
    static inline bool restStrs = false;
};

} // namespace game
