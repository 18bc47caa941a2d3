/*
 * Adds up frame time until it passes a drawn wait, spawns the sound template, then draws a longer
 * wait and counts again.
 */
#include "world/SnakSFX.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"

namespace game {

namespace {
constexpr int kFirstHissMin = 1, kFirstHissMax = 4; // 1, 2 or 3 s
constexpr int kLaterHissMin = 7, kLaterHissMax = 10; // 7, 8 or 9 s
} // namespace

void SnakSFX::start() { Intvl = static_cast<float>(world().random().range(kFirstHissMin, kFirstHissMax)); }

void SnakSFX::update() {
    tmr += static_cast<float>(world().time().deltaTime);
    if (!(tmr > Intvl)) return;
    Intvl = static_cast<float>(world().random().range(kLaterHissMin, kLaterHissMax));
    steps::spawn(world(), SFX_Snak);
    // Counting restarts at zero, so the time by which tmr overshot Intvl is dropped.
    tmr = 0;
}

} // namespace game
