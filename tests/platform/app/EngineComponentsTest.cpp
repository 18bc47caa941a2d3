// Scene files reach the components by these names and fields.
#include <gtest/gtest.h>

#include "platform/app/EngineComponents.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace {

TEST(EngineComponents, EachNameMakesItsComponentWithItsFields) {
    mw::registerEngineComponents();
    mw::registerEngineComponents(); // a second call changes nothing
    struct Case {
        const char* name;
        std::vector<const char*> fields;
    };
    // Fields are listed in the order their type declares them, since the loop below compares them
    // by position. Reordering, adding or renaming a component's field means changing its row here.
    const Case cases[] = {
        {"MeshRenderer", {"primitive", "colour", "material", "unlit", "visible"}},
        {"Light", {"colour", "intensity"}},
        {"Camera", {"orthographic", "orthographicSize", "fieldOfView", "near", "far", "background"}},
        {"AudioSource", {"clip", "volume", "loop", "playOnAwake"}},
        {"UiRect", {"anchor", "offset", "size", "widthShift"}},
        {"Text", {"text", "colour", "fontSize", "alignment"}},
        {"Image", {"colour", "sprite"}},
        {"Button", {"interactable", "colour", "onClick", "onSelect"}},
        {"Slider", {"value", "interactable", "onValueChanged"}},
        {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts"}},
        {"EventSystem", {"selected"}},
        {"UiPin", {"element"}},
    };
    // One object takes all the components in turn, so each is added beside those made before it.
    mw::World world;
    mw::SceneObject& o = world.createObject("Everything");
    o.setActive(false); // only the making is under test, not what the components do when they wake
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const mw::TypeInfo* type = mw::ComponentRegistry::instance().find(c.name);
        ASSERT_NE(type, nullptr);
        mw::Component& made = o.addComponent(*type);
        // Addresses are compared, so the component must report the very type record held by the
        // registry, not an equal copy.
        EXPECT_EQ(&made.type(), type);
        EXPECT_TRUE(type->isInstance(made));
        // Stops the test when the counts differ, so the indexing below can't run past the shorter
        // list. It also makes a field that was added but not listed here fail.
        ASSERT_EQ(type->fields.size(), c.fields.size());
        for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(type->fields[i].name, c.fields[i]);
    }
}

} // namespace
