// Group alpha over a branch of the interface.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"

namespace {

TEST(CanvasGroupAlpha, MultipliesEnabledGroupsOnTheObjectAndItsAncestors) {
    mw::World world;
    mw::SceneObject& menu = world.createObject("Menu");
    mw::SceneObject& panel = world.createObject("Panel", &menu);
    mw::SceneObject& label = world.createObject("Label", &panel);
    mw::SceneObject& hud = world.createObject("Hud");
    menu.addComponent<mw::CanvasGroup>().setAlpha(0.5f);
    panel.addComponent<mw::CanvasGroup>().setAlpha(0.5f);
    // A second group on the same object, switched off, so its 0.1 must be left out. The panel then
    // has 0.5 * 0.5 = 0.25 instead of 0.025. The label has no group and takes the panel's 0.25,
    // and the hud has none above it and stays at 1.
    auto& off = panel.addComponent<mw::CanvasGroup>();
    off.setAlpha(0.1f);
    off.setEnabled(false);

    struct Case {
        const mw::SceneObject* object;
        float alpha;
    };
    const Case cases[] = {{&menu, 0.5f}, {&panel, 0.25f}, {&label, 0.25f}, {&hud, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name());
        EXPECT_FLOAT_EQ(mw::effectiveAlpha(*c.object), c.alpha);
    }

    // Moving the label out of the menu leaves the menu's fade behind.
    label.setParent(&hud);
    // The alpha follows the present ancestors, with nothing kept from the old parent.
    EXPECT_FLOAT_EQ(mw::effectiveAlpha(label), 1);
}

} // namespace
