#include "world/CarHornMngr.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
// Integer draws, the maximum excluded: 2 to 5 s, then 10 to 14 s.
constexpr int kFirstHornMin = 2, kFirstHornMax = 6;
constexpr int kLaterHornMin = 10, kLaterHornMax = 15;
constexpr int kPatterns = 4;
constexpr double kSecondHornDelay = 0.35;
} // namespace

void CarHornMngr::start() { nxtHrnTmr = static_cast<float>(world().random().range(kFirstHornMin, kFirstHornMax)); }

void CarHornMngr::update() {
    if (!GameplayMang::gameIsActv) return;
    tmr += static_cast<float>(world().time().deltaTime);
    if (tmr > nxtHrnTmr) {
        tmr = 0;
        PlyHorn();
        nxtHrnTmr = static_cast<float>(world().random().range(kLaterHornMin, kLaterHornMax));
    }
}

void CarHornMngr::PlyHorn() {
    rndHrnTypeSlec = world().random().range(0, kPatterns);
    // 0 and 1 honk once with the first or second horn; 2 and 3 twice, 0.35 s apart.
    const char* horn = rndHrnTypeSlec % 2 == 0 ? "PlyHorn0" : "PlyHorn1";
    schedule(horn, 0);
    if (rndHrnTypeSlec >= 2) schedule(horn, kSecondHornDelay);
}

void CarHornMngr::PlyHorn0() { steps::spawn(world(), SFX_horn0); }

void CarHornMngr::PlyHorn1() { steps::spawn(world(), SFX_horn1); }

} // namespace game
