/*
 * Boils the world down to a SceneView, built afresh on each call with nothing kept between frames.
 * readScene looks objects up by tag, has worldBox reduce each to one axis-aligned box, and sorts
 * the boxes into rows, hazards, platforms, water, ground and goals. The keys from keyOf are what
 * ties one frame's objects to the next: MotionTracker files its history under them, and StageBot
 * notices by them that the frog has been replaced.
 */
#include "autoplay/SceneView.h"

#include <algorithm>
#include <cmath>

#include "frog/CtrlBttns.h"
#include "game/Tags.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "world/ScreenEdges.h"

namespace autoplay {

namespace {

// The world box of a box given in the object's local space, turned and scaled with it.
Box transformed(const mw::SceneObject& object, const mw::Vec3& centre, const mw::Vec3& size) {
    const glm::mat4 toWorld = object.localToWorld();
    // Starts inside out, so the first corner sets both min and max.
    Box out{mw::Vec3(1e9f), mw::Vec3(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks a side on one axis: corner 5 (binary 101) is +x, -y,
        // +z. All eight are needed because a turn can make any of them the outermost: a 2 by 1 by
        // 4 box turned a quarter about y comes out 4 by 1 by 2.
        const mw::Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const glm::vec4 p = toWorld * glm::vec4(centre + sign * size, 1.0f);
        out.min = glm::min(out.min, mw::Vec3(p));
        out.max = glm::max(out.max, mw::Vec3(p));
    }
    return out;
}

void grow(std::optional<Box>& into, const Box& box) {
    if (!into) {
        into = box;
        return;
    }
    into->min = glm::min(into->min, box.min);
    into->max = glm::max(into->max, box.max);
}

void collidersOf(const mw::SceneObject& object, std::optional<Box>& into) {
    if (!object.activeInHierarchy()) return;
    for (const mw::Collider* collider : object.getComponents<mw::Collider>())
        if (collider->enabled()) {
            const auto local = collider->localBox();
            grow(into, transformed(object, local.center, local.size));
        }
}

void meshesOf(const mw::SceneObject& object, std::optional<Box>& into) {
    if (!object.activeInHierarchy()) return;
    for (const mw::MeshRenderer* mesh : object.getComponents<mw::MeshRenderer>())
        if (mesh->enabled()) grow(into, transformed(object, mw::Vec3(0), mw::Vec3(1)));
    // Goes all the way down, even below a mesh that is switched off; only an inactive object cuts
    // off its branch.
    for (const mw::SceneObject* child : object.children()) meshesOf(*child, into);
}

// The turn of the object's first child that is a trigger volume without a tag of its own: a
// crocodile's jaw, which opens when it bites. A platform slot (tagged) stays put.
float partTurnOf(const mw::SceneObject& object) {
    for (const mw::SceneObject* child : object.children()) {
        if (!child->activeInHierarchy() || child->tag() != mw::SceneObject::kUntagged) continue;
        for (const mw::Collider* collider : child->getComponents<mw::Collider>())
            if (collider->enabled() && collider->isTrigger) {
                // w is the cosine of half the turn, so 0.966 gives about 0.52 radians. The sign is
                // dropped because a quaternion and its negative are the same turn, and the cap
                // keeps a w rounded to just over 1 from making acos return NaN.
                const float w = std::min(1.0f, std::abs(child->localRotation().w));
                return 2.0f * std::acos(w);
            }
    }
    return -1;
}

std::vector<Seen> seenWithTag(const mw::World& world, const char* tag) {
    std::vector<Seen> out;
    for (const mw::SceneObject* object : world.findAllWithTag(tag))
        if (auto box = worldBox(*object)) out.push_back({keyOf(*object), *box, partTurnOf(*object)});
    return out;
}

} // namespace

std::uint64_t keyOf(const mw::SceneObject& object) {
    // Index 3, generation 2 gives 0x300000002. The index is widened before the shift, or its bits
    // would be lost.
    return (std::uint64_t(object.id().index) << 32) | object.id().generation;
}

std::optional<Box> worldBox(const mw::SceneObject& object) {
    std::optional<Box> box;
    collidersOf(object, box);
    // Only direct children are asked, and only when the object has no enabled collider of its own,
    // so a jaw hung on a body with a collider doesn't stretch the body's box.
    if (!box)
        for (const mw::SceneObject* child : object.children()) collidersOf(*child, box);
    if (!box) meshesOf(object, box);
    return box;
}

SceneView readScene(const mw::World& world) {
    SceneView view;
    if (const mw::SceneObject* frog = world.findWithTag(game::tags::kPlayer))
        if (auto box = worldBox(*frog)) view.frog = Seen{keyOf(*frog), *box};

    for (const char* tag : {game::tags::kRow, game::tags::kStartRow})
        for (const mw::SceneObject* row : world.findAllWithTag(tag)) {
            const auto box = worldBox(*row);
            if (!box) continue;
            const float x = box->centre().x;
            // Volumes whose centres lie less than 0.5 apart in x count as one row, and the first
            // found stays: 4.0 and 4.3 merge, 4.0 and 4.5 don't.
            const bool known = std::any_of(view.rows.begin(), view.rows.end(),
                                           [x](const Box& seen) { return std::abs(seen.centre().x - x) < 0.5f; });
            if (!known) view.rows.push_back(*box);
        }
    std::sort(view.rows.begin(), view.rows.end(),
              [](const Box& a, const Box& b) { return a.centre().x > b.centre().x; });

    for (const char* tag : {game::tags::kCar, game::tags::kRock, game::tags::kFence, game::tags::kLeftEdge,
                            game::tags::kRightEdge, game::tags::kBounceRight, game::tags::kBounceLeft,
                            game::tags::kHighJump})
        for (const Seen& seen : seenWithTag(world, tag)) view.hazards.push_back(seen);
    for (const char* tag : {game::tags::kRiverObject, game::tags::kPier})
        for (const Seen& seen : seenWithTag(world, tag)) view.platforms.push_back(seen);
    // Water stands still; a death object of the river drifts with the lane like a vehicle. One
    // whose renderer is off is left out: a player can't see it coming, so neither may the bot.
    for (const mw::SceneObject* object : world.findAllWithTag(game::tags::kWater))
        if (auto box = worldBox(*object)) {
            // A rigid body is what tells a drifting object from still water under the shared tag.
            if (!object->getComponent<mw::RigidBody>()) {
                view.water.push_back(*box);
                continue;
            }
            // The meshes only decide whether it shows; the box stored is still the one from
            // worldBox.
            std::optional<Box> shown;
            meshesOf(*object, shown);
            if (shown) view.hazards.push_back({keyOf(*object), *box, -1});
        }

    // Solid boxes that nothing moves are the ground the frog stands on.
    for (const mw::SceneObject* object : world.allObjects()) {
        if (!object->activeInHierarchy() || object->tag() != mw::SceneObject::kUntagged) continue;
        for (const mw::Collider* collider : object->getComponents<mw::Collider>())
            if (collider->enabled() && !collider->isTrigger && !collider->attachedRigidBody()) {
                const auto local = collider->localBox();
                // One box per collider, not merged, so a gap between two colliders of an object
                // isn't taken for ground.
                view.ground.push_back(transformed(*object, local.center, local.size));
            }
    }

    for (int slot = 0; slot < game::tags::kGoalSlots; ++slot) {
        const mw::SceneObject* goal = world.findWithTag(game::tags::kGoals[slot]);
        // A skipped slot leaves the list shorter, so a goal is known by its slot number, not by
        // its place in the list.
        if (!goal) continue;
        auto box = worldBox(*goal);
        if (!box) continue;
        Goal seen{slot, keyOf(*goal), *box, std::nullopt};
        if (const mw::SceneObject* tick = world.findWithTag(game::tags::kTicks[slot]))
            seen.tickScale = tick->lossyScale().x;
        view.goals.push_back(seen);
    }

    // Without an edge object the far-off default stays, and MotionTracker then sees no hazard as
    // coming from beyond that edge.
    if (const mw::SceneObject* left = world.find(game::edges::kLow)) view.leftEdgeZ = left->position().z;
    if (const mw::SceneObject* right = world.find(game::edges::kHigh)) view.rightEdgeZ = right->position().z;
    view.hasDirectionButtons = world.findComponent<game::CtrlBttns>() != nullptr;
    return view;
}

} // namespace autoplay
