#include "autoplay/StageBot.h"

#include <algorithm>
#include <cmath>

#include "autoplay/Lanes.h"
#include "autoplay/SceneView.h"
#include "platform/core/World.h"

namespace autoplay {

namespace {
// The frog counts as standing once its height has held for this long.
constexpr double kStandStill = 0.03;
constexpr float kStill = 0.03f; // per frame: a landing frog settles onto the ground this slowly
// A standing frog's own drift (riding a platform) is read over at least this long.
constexpr double kDriftBaseline = 0.1;
// A frog that vanishes this close to a goal slot has filled it.
constexpr float kGoalReach = 3.0f;
// A press the frog has not taken this long after was made before it was ready again.
constexpr double kLateLaunch = 0.25;

const char* actionOf(Move move) {
    switch (move) {
    case Move::Forward: return "forward";
    case Move::Back: return "back";
    case Move::Left: return "left";
    case Move::Right: return "right";
    case Move::None: break;
    }
    return "";
}

// The same number for the same name on every machine (FNV-1a).
std::uint64_t nameHash(const std::string& name) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

} // namespace

void StageBot::enterScene(mw::World& world) {
    scene_ = world.sceneName();
    choices_.seed(world.random().seed() ^ nameHash(scene_));
    vary_ = choices_();
    motion_.clear();
    menus_.sceneChanged();
    std::fill(filled_.begin(), filled_.end(), false);
    std::fill(restingTicks_.begin(), restingTicks_.end(), -1.0f);
    frogKey_ = 0;
    targetSlot_ = -1;
}

float StageBot::targetZ(const Lanes& lanes, float frogZ) {
    const OpenGoal* best = nullptr;
    for (const OpenGoal& g : lanes.goals) {
        if (g.slot == targetSlot_) best = &g;
    }
    if (!best)
        for (const OpenGoal& g : lanes.goals)
            if (!best || std::abs(g.z - frogZ) < std::abs(best->z - frogZ)) best = &g;
    if (!best) return frogZ;
    targetSlot_ = best->slot;
    return best->z;
}

void StageBot::watchFrog(const SceneView& view, double now) {
    const std::uint64_t key = view.frog ? view.frog->key : 0;
    if (key != frogKey_) {
        // The frog before this one is gone: if it went at a goal slot, the slot is filled.
        if (frogKey_ != 0)
            for (const Goal& g : view.goals)
                if (std::abs(lastFrogAt_.x - g.box.centre().x) < kGoalReach &&
                    std::abs(lastFrogAt_.z - g.box.centre().z) < g.box.half().z + 1)
                    filled_[g.slot] = true;
        frogKey_ = key;
        credit_ = 0;
        pressedAt_ = hopStartedAt_ = -1e9;
        plannedPressAt_ = -1;
        launchSeen_ = landingSeen_ = true;
        acrossSign_ = 0;
        lastSeenAt_ = -1;
        stillSince_ = -1;
        targetSlot_ = -1;
    }
    for (const Goal& g : view.goals)
        if (g.tickScale) {
            if (restingTicks_[g.slot] < 0) restingTicks_[g.slot] = *g.tickScale;
            if (*g.tickScale > restingTicks_[g.slot] * 1.1f) filled_[g.slot] = true;
        }
    if (!view.frog) return;

    const mw::Vec3 at = view.frog->box.centre();
    // Lift-off of the last press: when it came late, the press was made too early, and the
    // frog's rhythm is longer than the bot thought.
    if (!launchSeen_ && at.y > lastY_ + 0.05) {
        launchSeen_ = true;
        if (now - pressedAt_ > kLateLaunch && hopStartedAt_ > 0)
            hop_.cycle = std::max(hop_.cycle, now - hop_.launch - hopStartedAt_ + 0.02);
        hopStartedAt_ = now - hop_.launch;
    }
    // At the top of its arc the frog's height holds for a frame or two, but it still flies on
    // across the lanes.
    if (std::abs(at.y - lastY_) > kStill || std::abs(at.x - lastFrogAt_.x) > kStill) {
        stillSince_ = -1;
        driftMeasured_ = false;
    } else if (stillSince_ < 0) {
        stillSince_ = now;
        stillZ_ = at.z;
    } else if (now - stillSince_ >= kDriftBaseline) {
        driftZ_ = float((at.z - stillZ_) / (now - stillSince_));
        driftMeasured_ = true;
    }
    // A hop across the lanes flies at one speed: read over the frames it moves in, from the
    // first, and kept up to the frame before the one it stops in.
    if (launchSeen_ && !landingSeen_ && lastSeenAt_ >= 0 && std::abs(at.x - lastFrogAt_.x) > 0.01f) {
        if (flightFromT_ < 0) {
            flightFromX_ = at.x;
            flightFromT_ = now;
        } else {
            if (flightSpeed_ > 0 && now - flightFromT_ > 0.1) hop_.hopSpeed = flightSpeed_;
            flightSpeed_ = float(std::abs(at.x - flightFromX_) / (now - flightFromT_));
        }
    }
    // The landing, once the frog has stood for a moment: how long the hop took from the
    // press, and how far past the row's volume a hop across the lanes came to rest.
    if (launchSeen_ && !landingSeen_ && stillSince_ >= 0 && now - stillSince_ >= kStandStill) {
        landingSeen_ = true;
        const double took = stillSince_ - std::max(pressedAt_, hopStartedAt_);
        if (took > hop_.launch && took < 3) {
            if (pressed_ == Move::Left || pressed_ == Move::Right)
                hop_.sideLand = took;
            else
                hop_.forwardLand = took;
        }
        const float past = (at.x - contactX_) * acrossSign_;
        if (acrossSign_ != 0 && past > -0.3f && past < 1.0f) hop_.rowOvershoot = std::max(0.0f, past);
    }
    // A sideways hop on the ground shows how far such a hop goes.
    if (sideHopOnGround_ && launchSeen_ && stillSince_ >= 0 && now - stillSince_ >= kStandStill) {
        const float reach = std::abs(at.z - zBeforeHop_);
        if (reach > 0.3f && reach < 8) hop_.sideStep = reach;
        sideHopOnGround_ = false;
    }
    hop_.frogHalf = view.frog->box.half().z;
    hop_.frogHalfX = view.frog->box.half().x;
    lastSeenAt_ = now;
    lastY_ = at.y;
    lastFrogAt_ = at;
}

mw::InputAction StageBot::press(Move move, double now, const FrogState& from, const Lanes& lanes) {
    mw::InputAction action;
    action.at = now;
    action.action = actionOf(move);
    pressedAt_ = now;
    launchSeen_ = false;
    landingSeen_ = false;
    pressed_ = move;
    zBeforeHop_ = from.z;
    sideHopOnGround_ = (move == Move::Left || move == Move::Right) && from.platform < 0;
    acrossSign_ = 0;
    flightFromT_ = -1;
    flightSpeed_ = 0;
    const int to = from.row + (move == Move::Forward ? 1 : move == Move::Back ? -1 : 0);
    if (to != from.row && to >= 0 && to < int(lanes.rows.size())) {
        HopModel contact = hop_;
        contact.rowOvershoot = 0;
        contactX_ = landingX(lanes.rows[to], contact, move == Move::Forward);
        acrossSign_ = move == Move::Forward ? -1.0f : 1.0f;
    }
    vary_ = choices_();
    if (move == Move::Forward) ++credit_;
    if (move == Move::Back) --credit_;
    return action;
}

std::vector<mw::InputAction> StageBot::play(mw::World& world) {
    if (world.sceneName() != scene_) enterScene(world);
    if (auto click = menus_.play(world)) return {*click};

    const double now = world.time().time;
    const SceneView view = readScene(world);
    motion_.observe(view, now);
    watchFrog(view, now);
    // Nothing to steer, or the game stands still (paused): no presses.
    if (!view.frog || !view.hasDirectionButtons || world.time().timeScale == 0) return {};
    // The frog takes a press once it is ready again and stands.
    if (now < pressedAt_ + hop_.cycle || stillSince_ < 0 || now - stillSince_ < kStandStill) return {};

    const Lanes lanes = readLanes(view, motion_, filled_, now);
    const mw::Vec3 at = view.frog->box.centre();
    FrogState frog;
    frog.row = rowAt(lanes, at.x);
    if (frog.row < 0) return {};
    frog.x = at.x;
    frog.z = at.z;
    frog.zAt = now;
    frog.ready = now;
    frog.credit = credit_;
    const Row& row = lanes.rows[frog.row];
    if (row.river) {
        for (int i = 0; i < int(row.platforms.size()); ++i)
            if (std::abs(row.platforms[i].z - at.z) <= row.platforms[i].half) frog.platform = i;
        if (frog.platform < 0) return {}; // in the water already, or still falling onto it
        const float platformVz = row.platforms[frog.platform].vz;
        frog.vz = row.platforms[frog.platform].turnsBack ? 0 : platformVz * hop_.rideShare;
        if (driftMeasured_) {
            frog.vz = driftZ_;
            // How much of the drift a frog takes on, for the landings the plan looks at.
            // What glides to and fro slides from under the frog: it tells nothing of a drift.
            if (std::abs(platformVz) > 0.5f && !row.platforms[frog.platform].turnsBack)
                hop_.rideShare = std::clamp(driftZ_ / platformVz, 0.0f, 1.0f);
        }
    }
    const double keepWait = plannedPressAt_ - now;
    const Decision decision = planHop(lanes, hop_, frog, targetZ(lanes, at.z), keepWait > 0.001 ? keepWait : -1, vary_);
    // The press the plan times next: its first, or the one after the hop it makes now.
    plannedPressAt_ = decision.move == Move::None ? (decision.wait > 0 ? now + decision.wait : -1) : decision.thenPressAt;
    if (decision.move == Move::None) return {};
    return {press(decision.move, now, frog, lanes)};
}

} // namespace autoplay
