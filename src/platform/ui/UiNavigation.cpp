#include "platform/ui/UiNavigation.h"

#include <cmath>
#include <limits>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiHit.h"

namespace mw {

namespace {
// Buttons on one row differ by rounding in the layout; they must not count as above each other.
constexpr float kMinimumAhead = 1;
// Off to the side costs more than straight ahead, so a menu column is walked in order.
constexpr float kSideWeight = 2;

Vec2 screenPosition(const SceneObject& object) {
    const Vec3 p = object.position();
    return {p.x, p.y};
}
} // namespace

ObjectRef navigate(const World& world, ObjectRef from, Vec2 direction) {
    const SceneObject* start = from.get();
    // A selection left on a hidden panel is no place to step from.
    if (start && !start->activeInHierarchy()) start = nullptr;
    ObjectRef best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (SceneObject* object : drawOrder(world)) {
        if (object == start) continue;
        const Button* button = object->getComponent<Button>();
        if (!button || !button->isInteractable()) continue;
        if (!start) return object->ref();
        const Vec2 toCandidate = screenPosition(*object) - screenPosition(*start);
        const float ahead = glm::dot(toCandidate, direction);
        if (ahead <= kMinimumAhead) continue;
        const float aside = std::fabs(direction.x * toCandidate.y - direction.y * toCandidate.x);
        const float score = ahead + kSideWeight * aside;
        if (score < bestScore) {
            bestScore = score;
            best = object->ref();
        }
    }
    return best;
}

} // namespace mw
