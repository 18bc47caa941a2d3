#include "play/Road_BnsSlec.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"

namespace game {

namespace {
// Draws 0, 1 and 2: the first two give the star.
constexpr int kBonusChoices = 3;
constexpr int kTimeBonusChoice = 2;
} // namespace

void Road_BnsSlec::start() {
    steps::show(str, false);
    steps::show(tme, false);
    const int r = world().random().range(0, kBonusChoices);
    steps::show(r == kTimeBonusChoice ? tme : str, true);
}

} // namespace game
