/*
 * Builds a world with the game registered and a fixture scene loaded, then steps it in fixed
 * frames, dispatching the bot's actions ahead of each one.
 */
#include "BotKit.h"

#include <stdexcept>

#include "game/Registration.h"
#include "support/GameStatics.h"

namespace bottest {

namespace {
constexpr double kFrame = 0.01; // stages run at 100 frames per second
}

BotYard::BotYard(const std::string& scene, unsigned long long seed)
    : content(std::string(MW_SOURCE_DIR) + "/tests/autoplay/fixtures/content"), world(app.world()) {
    game::registerGame(app);
    mwtest::resetGameStatics();
    world.random().setSeed(seed);
    world.addContentSource(content);
    std::string error;
    if (!world.loadSceneNow(scene, &error)) throw std::runtime_error("bot fixture scene not loaded: " + error);
}

bool BotYard::playUntil(const std::function<bool()>& done, double seconds) {
    const double end = world.time().timeSinceLaunch + seconds;
    // Tested before the time limit, so a condition met by the very last frame still counts, and
    // one that already holds runs no frame.
    while (!done()) {
        if (world.time().timeSinceLaunch >= end) return false;
        for (const mw::InputAction& action : bot.play(world)) app.actions().dispatch(action);
        world.frame(kFrame);
    }
    return true;
}

} // namespace bottest
