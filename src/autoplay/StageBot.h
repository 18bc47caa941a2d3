#pragma once
// The player bot of --autoplay: watches the stage as a player does (SceneView, MotionTracker),
// plans each hop (HopPlanner) and presses the direction buttons through the same input
// actions as the keys; in menus and on the game-over panel it clicks buttons (MenuPilot).
// It learns the frog's rhythm and sideways reach by watching its hops.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "autoplay/HopPlanner.h"
#include "autoplay/MenuPilot.h"
#include "autoplay/MotionTracker.h"
#include "platform/app/AutoPlayer.h"

namespace autoplay {

class StageBot final : public mw::AutoPlayer {
public:
    // `start`: the first guess of the frog's hop, until watching corrects it.
    explicit StageBot(const HopModel& start = {}) : hop_(start) {}
    std::vector<mw::InputAction> play(mw::World& world) override;
    const HopModel& hopModel() const { return hop_; }
    // Goal slots the bot has seen filled in this scene.
    const std::vector<bool>& filledGoals() const { return filled_; }

private:
    void enterScene(mw::World& world);
    void watchFrog(const SceneView& view, double now);
    mw::InputAction press(Move move, double now, const FrogState& from, const Lanes& lanes);
    float targetZ(const Lanes& lanes, float frogZ);

    std::string scene_;
    MotionTracker motion_;
    MenuPilot menus_;
    HopModel hop_;
    std::vector<bool> filled_ = std::vector<bool>(4, false);
    // The bot's own choices among hops worth nearly the same: drawn from the run's seed and the
    // scene (not from the run's random source, whose numbers the game's own draws must keep),
    // one choice for each hop.
    std::mt19937_64 choices_;
    std::uint64_t vary_ = 0;
    std::vector<float> restingTicks_ = std::vector<float>(4, -1);

    // The frog now being played, and what the bot saw of it.
    std::uint64_t frogKey_ = 0;
    mw::Vec3 lastFrogAt_{0, 0, 0};
    double lastY_ = 0;
    double stillSince_ = -1;
    float stillZ_ = 0;       // where it stood when it came to stand
    float driftZ_ = 0;       // its own drift since then
    bool driftMeasured_ = false;
    int credit_ = 0;
    int targetSlot_ = -1;
    // The last press and what it should do.
    double pressedAt_ = -1e9;
    double plannedPressAt_ = -1; // when the plan of the last frame meant to press next
    double hopStartedAt_ = -1e9;
    Move pressed_ = Move::None;
    bool launchSeen_ = true;
    bool landingSeen_ = true;
    float zBeforeHop_ = 0;
    bool sideHopOnGround_ = false;
    // Where a hop across the lanes should meet its row, and how fast it flies.
    float contactX_ = 0;
    float acrossSign_ = 0; // -1 forward, +1 back, 0 no hop across the lanes
    float flightFromX_ = 0;
    double flightFromT_ = -1;
    float flightSpeed_ = 0;
    double lastSeenAt_ = -1;
};

} // namespace autoplay
