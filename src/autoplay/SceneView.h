#pragma once
// What the player bot sees of a stage, read the way a player reads the screen: where the rows,
// vehicles, floating platforms, water, goal slots and screen edges are and how big they are,
// found by their tags and read from their poses and boxes. Nothing here reads a behaviour's
// fields or the play state: what moves how fast is for MotionTracker to see over time.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Math.h"

namespace mw {
class SceneObject;
class World;
} // namespace mw

namespace autoplay {

// An axis-aligned box in the world.
struct Box {
    mw::Vec3 min{0, 0, 0};
    mw::Vec3 max{0, 0, 0};
    mw::Vec3 centre() const { return (min + max) * 0.5f; }
    mw::Vec3 half() const { return (max - min) * 0.5f; }
    bool coversX(float x, float slack = 0) const { return x >= min.x - slack && x <= max.x + slack; }
};

struct Seen {
    std::uint64_t key = 0; // the same object from frame to frame; a new object gets a new key
    Box box;
    // How far (radians) the object's moving trigger part, a crocodile's jaw, is turned; below
    // 0 for an object without one.
    float partTurn = -1;
};

// The object's box in the world: its colliders' boxes (its own, else its children's), else
// its drawn shapes; nothing when it has neither.
std::optional<Box> worldBox(const mw::SceneObject& object);
std::uint64_t keyOf(const mw::SceneObject& object);

struct Goal {
    int slot = 0; // the n of "Goal<n>"
    std::uint64_t key = 0;
    Box box;
    std::optional<float> tickScale; // the HUD tick of the slot, as drawn now
};

struct SceneView {
    std::optional<Seen> frog;     // tagged "Player"
    std::vector<Box> rows;        // row volumes, in the order the frog meets them (falling x)
    // What kills on touch (vehicles, planes, boulders, rocks, fences, the snake, river death
    // objects, a pier's edges) or throws the frog off its way (bounce pads, the high-jump spring).
    std::vector<Seen> hazards;
    std::vector<Seen> platforms;  // what floats and carries the frog, and piers to stand on
    std::vector<Box> water;
    std::vector<Box> ground;      // solid boxes that stand still and nobody moves
    std::vector<Goal> goals;
    float leftEdgeZ = -1e6f, rightEdgeZ = 1e6f; // the screen edges along the lanes
    bool hasDirectionButtons = false;
};

SceneView readScene(const mw::World& world);

} // namespace autoplay
