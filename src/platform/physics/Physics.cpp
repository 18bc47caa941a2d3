/*
 * Puts the Bullet world behind the subsystem interface: steps and gravity are passed on to it, and
 * only the step count is kept here.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/BulletWorld.h"

namespace mw {

Physics::Physics(World& world) : world_(world), bullet_(std::make_unique<detail::BulletWorld>(world)) {}

Physics::~Physics() = default;

Vec3 Physics::gravity() const { return bullet_->gravity(); }

void Physics::setGravity(const Vec3& gravity) { bullet_->setGravity(gravity); }

void Physics::fixedStep(double dt) {
    // Counted before stepping, so a handler called from inside the step already reads this step's
    // number.
    ++steps_;
    bullet_->step(dt);
}

void Physics::sceneLoaded() { bullet_->setGravity(world_.settings().gravity); }

} // namespace mw
