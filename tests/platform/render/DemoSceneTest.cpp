// The demo scene, drawn offscreen as a newcomer first sees it.
#include <gtest/gtest.h>

#include <set>

#include "platform/app/EngineComponents.h"
#include "platform/content/FileContent.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiRect.h"
#include "support/TempDir.h"

namespace {

using rendertest::Picture;
using rendertest::Rgb;

// Loads the real "Demo" scene into a world, runs one frame, then checks the scene both by its
// components and by the pixels of an offscreen picture. The fixture does the loading before each
// test, and everywhere collects the components of one type from the objects active in the
// hierarchy. The picture tests take the expected place and colour from the components themselves,
// so moving or recolouring an element does not by itself break them.
template <class C> std::vector<C*> everywhere(mw::World& world) {
    std::vector<C*> out;
    for (mw::SceneObject* object : world.allObjects())
        if (object->activeInHierarchy())
            for (C* c : object->getComponents<C>()) out.push_back(c);
    return out;
}

class DemoScene : public testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents();
        world.addContentSource(content);
        session = rendertest::openOffscreen(world);
        // A fatal failure here keeps the test body from running, so the tests can use the session
        // and the loaded scene without checking again.
        ASSERT_TRUE(session);
        std::string error;
        ASSERT_TRUE(world.loadSceneNow("Demo", &error)) << error;
        world.frame(1.0 / 60);
    }

    Picture shot(const std::string& name) { return rendertest::shoot(world, *session, dir.file(name)); }

    // Members are destroyed in reverse order, so the session goes before the world it was opened
    // on, and the world before the content source it was given.
    mw::FileContent content{MW_SOURCE_DIR "/content"};
    mw::World world;
    std::unique_ptr<mw::WindowedSession> session;
    mwtest::TempDir dir;
};

TEST_F(DemoScene, HoldsEveryPrimitiveALightAndEachKindOfInterfaceElement) {
    std::set<mw::Primitive> shapes;
    for (mw::MeshRenderer* m : everywhere<mw::MeshRenderer>(world))
        if (m->visible) shapes.insert(m->shape());
    // A set counts each shape once however many meshes use it, so five means box, sphere,
    // cylinder, plane and cone all appear.
    EXPECT_EQ(shapes.size(), 5u);
    EXPECT_FALSE(everywhere<mw::Light>(world).empty());
    EXPECT_NE(mw::Camera::main(world), nullptr);
    EXPECT_FALSE(everywhere<mw::Text>(world).empty());
    EXPECT_FALSE(everywhere<mw::Button>(world).empty());
    EXPECT_FALSE(everywhere<mw::Slider>(world).empty());
    EXPECT_FALSE(everywhere<mw::CanvasGroup>(world).empty());
}

TEST_F(DemoScene, TheButtonShowsItsColourAndItsLabelShowsText) {
    const std::vector<mw::Button*> buttons = everywhere<mw::Button>(world);
    ASSERT_FALSE(buttons.empty());
    mw::Button& button = *buttons.front();
    const mw::UiRect* rect = button.object().getComponent<mw::UiRect>();
    ASSERT_NE(rect, nullptr);
    const mw::PixelRect area = mw::screenRect(*rect);
    const Picture p = shot("demo.png");
    ASSERT_TRUE(p.loaded());

    // Near its left edge, clear of the label.
    const Rgb colour = rendertest::rgbOf(button.colour.r, button.colour.g, button.colour.b);
    const int y = static_cast<int>((area.min.y + area.max.y) / 2);
    // Six percent in from the left: for a button 200 pixels wide, 12 pixels from its edge.
    const Rgb edge = p.at(static_cast<int>(area.min.x + 0.06f * area.width()), y);
    EXPECT_TRUE(edge.near(colour, 2)) << edge << " where the button " << colour << " is";

    const std::vector<mw::Text*> labels = button.object().getComponentsInChildren<mw::Text>();
    ASSERT_FALSE(labels.empty());
    const mw::Color ink = labels.front()->colour;
    const Rgb inkColour = rendertest::rgbOf(ink.r, ink.g, ink.b);
    int inked = 0, other = 0;
    // Both loops stay inside the edges, so border pixels the button covers only partly are not
    // counted: a rectangle from 10.4 to 50.7 is read from 11 to 49.
    for (int py = static_cast<int>(area.min.y) + 1; py < static_cast<int>(area.max.y); ++py)
        for (int px = static_cast<int>(area.min.x) + 1; px < static_cast<int>(area.max.x); ++px) {
            const Rgb c = p.at(px, py);
            if (c.near(inkColour, 40)) ++inked;
            else if (!c.near(colour, 2) && !c.near(inkColour, 40)) ++other;
        }
    EXPECT_GT(inked, 100) << "the label's text " << inkColour << " is not in the button";
    // Only the button, its text and the text's smoothed edges.
    EXPECT_LT(other, inked * 3);
}

TEST_F(DemoScene, EveryLabelPutsInkInItsRectangle) {
    const Picture with = shot("with.png");
    std::vector<mw::Text*> labels = everywhere<mw::Text>(world);
    // The labels are the only thing switched off between the two pictures, so a pixel that differs
    // inside a rectangle is taken as text.
    for (mw::Text* t : labels) t->setEnabled(false);
    const Picture without = shot("without.png");
    for (mw::Text* t : labels) {
        SCOPED_TRACE(t->object().name() + ": " + t->text);
        const mw::UiRect* rect = t->object().getComponent<mw::UiRect>();
        ASSERT_NE(rect, nullptr);
        const mw::PixelRect area = mw::screenRect(*rect);
        int changed = 0;
        // Clamped to the 1280 by 720 picture, so a label reaching past the screen's edge does not
        // lead to reads outside it.
        for (int y = std::max(0, static_cast<int>(area.min.y)); y < std::min(720, static_cast<int>(area.max.y)); ++y)
            for (int x = std::max(0, static_cast<int>(area.min.x)); x < std::min(1280, static_cast<int>(area.max.x)); ++x)
                if (!with.at(x, y).near(without.at(x, y), 8)) ++changed;
        EXPECT_GT(changed, 40);
    }
}

TEST_F(DemoScene, TheSkyIsTheCamerasBackground) {
    const mw::Color sky = mw::Camera::main(world)->background;
    const Picture p = shot("sky.png");
    // Rows count from the bottom, so y = 715 is near the top of the 720-high picture, in the left
    // corner.
    EXPECT_TRUE(p.at(4, 715).near(rendertest::rgbOf(sky.r, sky.g, sky.b), 1)) << p.at(4, 715);
}

} // namespace
