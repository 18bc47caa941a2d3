#include "world/SnakSFX.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"

namespace game {

namespace {
constexpr int kFirstMin = 1, kFirstMax = 4; // 1, 2 or 3 s
constexpr int kLaterMin = 7, kLaterMax = 10; // 7, 8 or 9 s
} // namespace

void SnakSFX::start() { Intvl = static_cast<float>(world().random().range(kFirstMin, kFirstMax)); }

void SnakSFX::update() {
    tmr += static_cast<float>(world().time().deltaTime);
    if (!(tmr > Intvl)) return;
    Intvl = static_cast<float>(world().random().range(kLaterMin, kLaterMax));
    steps::spawn(world(), SFX_Snak);
    tmr = 0;
}

} // namespace game
