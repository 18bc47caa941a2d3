#include "platform/ui/UiRect.h"

#include <array>
#include <utility>

#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace mw {

namespace {
constexpr std::array<std::pair<std::string_view, Vec2>, 9> kAnchors{{
    {"bottomLeft", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottomRight", {1, 0}},
    {"left", {0, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"topLeft", {0, 1}},
    {"top", {0.5f, 1}},
    {"topRight", {1, 1}},
}};
} // namespace

std::optional<Vec2> UiRect::anchorFraction(std::string_view name) {
    for (const auto& [text, fraction] : kAnchors)
        if (text == name) return fraction;
    return std::nullopt;
}

void UiRect::resolveLayout(int screenWidth, int screenHeight) {
    std::optional<Vec2> fraction = anchorFraction(anchor);
    if (!fraction) {
        logLine(checks::where(*this) + ": unknown anchor '" + anchor +
                "' (known: bottomLeft, bottom, bottomRight, left, center, right, topLeft, top, topRight); "
                "using center");
        anchor = "center";
        fraction = Vec2(0.5f, 0.5f);
    }
    scale_ = static_cast<float>(screenHeight) / kReferenceHeight;
    const Vec2 own = pixelSize();
    // From the anchor point to the element's centre, where its own anchor point meets it.
    const Vec2 toCentre = offset * scale_ + (Vec2(0.5f) - *fraction) * own +
                          Vec2(widthShift * static_cast<float>(screenWidth), 0);

    SceneObject& self = object();
    const UiRect* container = self.parent() ? self.parent()->getComponent<UiRect>() : nullptr;
    if (container) {
        // The container's size follows the same screen height, laid out yet or not.
        const Vec2 outer = container->size * scale_;
        const Vec2 centre = (*fraction - Vec2(0.5f)) * outer + toCentre;
        self.setLocalPosition({centre.x, centre.y, self.localPosition().z});
    } else {
        const Vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
        const Vec2 centre = *fraction * screen + toCentre;
        self.setPosition({centre.x, centre.y, self.position().z});
    }
}

void UiRect::awake() { resolveLayout(world().screenWidth(), world().screenHeight()); }

namespace {
// Parents before children: an element under a plain object is placed in world space, so the
// plain object must already sit where its own laid-out ancestors put it.
void resolveBranch(SceneObject& object, int screenWidth, int screenHeight) {
    for (UiRect* rect : object.getComponents<UiRect>()) rect->resolveLayout(screenWidth, screenHeight);
    for (SceneObject* child : object.children()) resolveBranch(*child, screenWidth, screenHeight);
}

// The count of re-layouts, kept with the world it counts.
struct LayoutRounds final : Subsystem {
    explicit LayoutRounds(World&) {}
    int count = 0;
};
} // namespace

void resolveLayouts(World& world) {
    for (SceneObject* object : world.allObjects())
        if (!object->parent()) resolveBranch(*object, world.screenWidth(), world.screenHeight());
    ++world.subsystem<LayoutRounds>().count;
}

int layoutRound(World& world) { return world.subsystem<LayoutRounds>().count; }

void LayoutWatch::start(World& world) {
    count_ = &world.subsystem<LayoutRounds>().count;
    seen_ = *count_;
}

void resolveLayoutsUnder(SceneObject& root) {
    World& world = root.world();
    resolveBranch(root, world.screenWidth(), world.screenHeight());
}

} // namespace mw
