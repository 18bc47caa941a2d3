#include "play/PntsBns.h"

#include <array>
#include <string>

#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
constexpr float kBoxSeconds = 15;
// One box per goal slot; entries beyond the slots are never chosen.
constexpr auto kGoalSlots = static_cast<std::size_t>(tags::kGoalSlots);

bool slotFilled(std::size_t slot) {
    const std::array<bool, kGoalSlots> filled = {GameplayMang::gol0_Complet, GameplayMang::gol1_Complet,
                                                 GameplayMang::gol2_Complet, GameplayMang::gol3_Complet};
    return filled[slot];
}
} // namespace

void PntsBns::start() {
    bxIsActv = false;
    mw::logLine(std::to_string(gftBxes.size()));
}

void PntsBns::update() {
    if (!GameplayMang::gameIsActv) return;
    tmr += static_cast<float>(world().time().deltaTime);
    if (tmr < kBoxSeconds) return;
    tmr = 0; // the overshoot is dropped
    if (bxIsActv)
        takeBoxAway();
    else
        bringBoxOut();
}

// A box the frog collected still counts as out: its puff and sound play where it stood.
void PntsBns::takeBoxAway() {
    if (curGftBox) steps::spawn(world(), EXP_GftBoxApp, curGftBox->position());
    bxIsActv = false;
    for (const mw::ObjectRef& box : gftBxes) steps::show(box, false);
    steps::spawn(world(), SFX_GftBoxDis);
    curGftBox = {};
}

// The draw is among the open slots only, so it always ends; with every slot that has a box
// filled, no box comes out this round and the next try is 15 s later.
void PntsBns::bringBoxOut() {
    std::vector<std::size_t> open;
    for (std::size_t slot = 0; slot < gftBxes.size() && slot < kGoalSlots; ++slot)
        if (!slotFilled(slot) && gftBxes[slot]) open.push_back(slot);
    if (open.empty()) return;
    const auto pick = static_cast<std::size_t>(world().random().range(0, static_cast<int>(open.size())));
    rndBoxSlec = static_cast<int>(open[pick]);
    curGftBox = gftBxes[open[pick]];
    steps::show(curGftBox, true);
    bxIsActv = true;
    steps::spawn(world(), EXP_GftBoxApp, curGftBox->position());
}

} // namespace game
