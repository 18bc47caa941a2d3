#include "autoplay/MenuPilot.h"

#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiHit.h"

namespace autoplay {

namespace {
// A button must stand still on screen this long before it is clicked, and clicks are this far
// apart, as a player's would be.
constexpr double kSettle = 0.6;
constexpr double kBetweenClicks = 1.0;
// The furthest stage a stage selection can offer.
constexpr int kMostStages = 12;

mw::Button* pressable(const mw::World& world, const std::string& name) {
    mw::SceneObject* object = world.find(name);
    if (!object) return nullptr;
    mw::Button* button = object->getComponent<mw::Button>();
    if (!button || !mw::canPress(*button)) return nullptr;
    const mw::Vec3 at = object->position();
    const bool onScreen =
        at.x >= 0 && at.y >= 0 && at.x <= float(world.screenWidth()) && at.y <= float(world.screenHeight());
    return onScreen ? button : nullptr;
}

// The button the bot would press now, in order of preference.
std::string choice(const mw::World& world) {
    // A house ad over the game is put away as soon as it lets itself be, as a player would.
    for (const char* dismiss : {"Btn_AdClose", "Btn_AdSkip"})
        if (pressable(world, dismiss)) return dismiss;
    if (pressable(world, "Btn_Replay")) return "Btn_Replay";
    if (pressable(world, "Btn_Play")) return "Btn_Play";
    for (int stage = kMostStages; stage >= 1; --stage) {
        const std::string name = "Btn_Stage" + std::to_string(stage);
        if (pressable(world, name)) return name;
    }
    return {};
}
} // namespace

std::optional<mw::InputAction> MenuPilot::play(mw::World& world) {
    const double now = world.time().timeSinceLaunch;
    const std::string name = choice(world);
    if (name.empty()) {
        watched_.clear();
        return std::nullopt;
    }
    const mw::Vec3 at = world.find(name)->position();
    if (name != watched_ || std::abs(at.x - watchedX_) > 1 || std::abs(at.y - watchedY_) > 1) {
        watched_ = name;
        watchedX_ = at.x, watchedY_ = at.y;
        seenSince_ = now;
        return std::nullopt;
    }
    if (now - seenSince_ < kSettle || now - lastClick_ < kBetweenClicks) return std::nullopt;
    mw::InputAction click;
    click.at = now;
    click.action = "click";
    click.name = name;
    lastClick_ = now;
    return click;
}

} // namespace autoplay
