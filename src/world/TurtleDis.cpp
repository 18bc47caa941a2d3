/*
 * Runs a dive as a chain of scheduled calls, each stage moving the object and naming the next by
 * its bound string. The drops (0.5, 0.5, 0.5, 1.0) add up to the rises (1.0, 0.5, 0.5, 0.5), so a
 * full chain ends at its starting height.
 */
#include "world/TurtleDis.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"

namespace game {

namespace {
constexpr double kStepSeconds = 0.4;
constexpr double kUnderSeconds = 1.5;
constexpr mw::Vec3 kSplashOffset{2, 5, 0};
} // namespace

void TurtleDis::shift(float dy, const char* next, double delay) {
    const mw::Vec3 p = object().position();
    object().setPosition({p.x, p.y + dy, p.z});
    if (next) schedule(next, delay);
}

void TurtleDis::disStage1() { shift(-0.5f, "disStage2", kStepSeconds); }
void TurtleDis::disStage2() { shift(-0.5f, "disStage3", kStepSeconds); }
void TurtleDis::disStage3() { shift(-0.5f, "disStage4", kStepSeconds); }

void TurtleDis::disStage4() {
    shift(-1.0f, "disStage5", kUnderSeconds);
    // Read after the shift, so the offset counts from the lowered position.
    steps::spawn(world(), Prf_Splsh, object().position() + kSplashOffset);
}

void TurtleDis::disStage5() { shift(1.0f, "disStage6", kStepSeconds); }
void TurtleDis::disStage6() { shift(0.5f, "disStage7", kStepSeconds); }
void TurtleDis::disStage7() { shift(0.5f, "disStage8", kStepSeconds); }
void TurtleDis::disStage8() { shift(0.5f, nullptr, 0); }

} // namespace game
