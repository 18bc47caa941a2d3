/*
 * Both buttons answer a press by scheduling their own Ratnow under the name bind registers, and
 * Ratnow opens the page.
 */
#include "frontend/RateButton.h"

#include "frontend/StoreLinks.h"
#include "game/PrefKeys.h"
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"

namespace game {

namespace {
constexpr double kLinkDelay = 1;
} // namespace

void RateButton::buttonPress() {
    // Written on the press itself, before the page opens; pressing again just writes 1 again.
    mw::prefs(world()).setInt(prefkeys::kPlayCounter, 1);
    schedule("Ratnow", kLinkDelay);
    steps::spawn(world(), Audio_Button);
}

void RateButton::Ratnow() { store::open(world(), store::kOtherGame); }

void RatBttn::buttonPress() { schedule("Ratnow", kLinkDelay); }

void RatBttn::Ratnow() { store::open(world(), store::kThisGame); }

} // namespace game
