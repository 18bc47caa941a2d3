// The colour seam that tweens use, for every component that offers it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Tintable.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using mw::Color;

// One row of the table: how to add the component, how to read its colour without going through
// tint(), what to set and what must come back. Reading the stored value separately catches a
// component whose tint() merely echoes what it was given.
struct Case {
    const char* component;
    std::function<mw::Component&(mw::SceneObject&)> add;
    // The component's own colour (or alpha) after setTint, read the way the renderer would.
    std::function<Color(const mw::Component&)> stored;
    Color set;
    Color readBack;
};

template <class C> mw::Component& add(mw::SceneObject& o) { return o.addComponent<C>(); }
// The cast is to a reference, so a row that pairs the wrong types throws std::bad_cast instead of
// reading through a null pointer.
template <class C> const C& as(const mw::Component& c) { return dynamic_cast<const C&>(c); }

const Color kHalfRed{1, 0, 0, 0.5f};

// A CanvasGroup holds an alpha and no colour, so half red reads back as white with alpha 0.5. Its
// second row sets 1.5 and expects the alpha to stop at 1.
const Case kCases[] = {
    {"MeshRenderer", add<mw::MeshRenderer>, [](auto& c) { return as<mw::MeshRenderer>(c).material().colour; },
     kHalfRed, kHalfRed},
    {"Light", add<mw::Light>, [](auto& c) { return as<mw::Light>(c).colour; }, kHalfRed, kHalfRed},
    {"Text", add<mw::Text>, [](auto& c) { return as<mw::Text>(c).colour; }, kHalfRed, kHalfRed},
    {"Image", add<mw::Image>, [](auto& c) { return as<mw::Image>(c).colour; }, kHalfRed, kHalfRed},
    {"Button", add<mw::Button>, [](auto& c) { return as<mw::Button>(c).colour; }, kHalfRed, kHalfRed},
    {"CanvasGroup", add<mw::CanvasGroup>, [](auto& c) { return Color{1, 1, 1, as<mw::CanvasGroup>(c).alpha()}; },
     kHalfRed, {1, 1, 1, 0.5f}},
    {"CanvasGroup past opaque", add<mw::CanvasGroup>,
     [](auto& c) { return Color{1, 1, 1, as<mw::CanvasGroup>(c).alpha()}; }, {0, 0, 0, 1.5f}, {1, 1, 1, 1}},
};

TEST(Tintable, SetTintIsWhatTintReadsAndWhatTheComponentHolds) {
    mw::World world;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.component);
        mw::Component& component = c.add(world.createObject(c.component));
        // Tweens find the seam from the component alone.
        auto* tintable = dynamic_cast<mw::Tintable*>(&component);
        // A failed ASSERT leaves the whole test, so the rows after a component without the seam
        // are not run.
        ASSERT_NE(tintable, nullptr);
        tintable->setTint(c.set);
        EXPECT_EQ(tintable->tint(), c.readBack);
        EXPECT_EQ(c.stored(component), c.readBack);
    }
}

} // namespace
