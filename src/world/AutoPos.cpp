#include "world/AutoPos.h"

#include "platform/core/World.h"

namespace game {

namespace {
constexpr double kChildrenStaticDelay = 0.1;

void markStatic(mw::SceneObject& object) {
    for (mw::SceneObject* child : object.children()) {
        child->setStatic(true);
        markStatic(*child);
    }
}
} // namespace

void AutoPos::start() {
    if (collPos) {
        const mw::Vec3 p = object().position();
        object().setPosition({collPos->position().x + xOffst, p.y, p.z});
    }
    if (!noStaic) schedule("TnOnStaic", kChildrenStaticDelay);
    object().setStatic(true);
}

// Everything below the object, children and theirs, is marked static.
void AutoPos::TnOnStaic() { markStatic(object()); }

} // namespace game
