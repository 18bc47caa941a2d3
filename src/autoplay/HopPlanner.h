#pragma once
// Chooses the bot's next press. It tries short sequences of hops (forward, back, left, right,
// each after a short wait) against where the lanes' vehicles and platforms will be, keeps
// those in which the frog is never where a vehicle will be, never lands in the water and is
// never carried into a screen edge, and picks the one that gets it furthest toward an open
// goal slot soonest. The frog is followed where it really is: a hop across the lanes flies at
// the hop's speed and ends where the frog's front meets the next row's volume, so it stands
// short of the row's centre line, and every hazard counts while the frog is within its reach
// across the lanes, whichever row either is on.
#include <cstdint>
#include <optional>

#include "autoplay/Lanes.h"

namespace autoplay {

// What the bot has learnt of the frog's hop by watching it; the first values are good guesses
// that watching corrects.
struct HopModel {
    double launch = 0.2;       // press to lift-off
    double forwardLand = 0.55; // press to landing on the next row
    double sideLand = 0.45;    // press to landing from a sideways hop
    double settle = 0.03;      // landing to standing still
    double cycle = 0.62;       // press to the next press the frog will take
    float sideStep = 1.92f;    // how far a sideways hop goes along the lane
    float hopSpeed = 13;       // how fast a hop forward or back goes across the lanes
    float frogHalf = 0.4f;     // half the frog's length along the lane
    float frogHalfX = 0.4f;    // half its depth across the lanes
    // A hop ends when the frog's front meets the next row's volume, and it comes to rest this
    // much further on.
    float rowOvershoot = 0.2f;
    float rideShare = 1;       // how much of a platform's drift the frog standing on it takes on
};

enum class Move { None, Forward, Back, Left, Right };

struct FrogState {
    int row = 0;         // index into Lanes::rows
    float x = 0;         // where it stands across the lanes: hops end short of a row's centre
    float z = 0;         // where it stands along the lane, at time zAt
    double zAt = 0;
    float vz = 0;        // its own drift, riding what it stands on
    int platform = -1;   // the platform of a river row it stands on
    double ready = 0;    // when it will take the next press
    int credit = 0;      // forward hops more than back hops: a hop back needs one
};

struct Decision {
    Move move = Move::None; // None: wait this frame
    bool safe = false;      // a whole safe sequence was found
    double wait = -1;       // how long until the plan's first press (-1: the plan is to stay)
    double thenPressAt = -1; // when the plan presses after that (-1: it stays)
};

// Where the frog comes to rest across the lanes after a hop forward (or back) onto `row`.
float landingX(const Row& row, const HopModel& hop, bool forward);

// `keepWait`: how long until the press the last plan timed (none when not above 0). `vary`, when
// not 0, picks among first moves worth nearly the same (within a tenth of a second's worth):
// each value gives one fixed choice, so a run stays the same for the same value.
Decision planHop(const Lanes& lanes, const HopModel& hop, const FrogState& frog, float targetZ, double keepWait = -1,
                 std::uint64_t vary = 0);

} // namespace autoplay
