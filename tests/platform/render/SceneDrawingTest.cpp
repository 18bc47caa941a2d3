// The 3D pass, offscreen: where meshes land, what is left out, how see-through meshes
// blend, and how the one light colours faces.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/SceneKit.h"

namespace {

using rendertest::Rgb;
using rendertest::SceneKit;

// SceneKit's constructor reports a missing window through EXPECT, which lets the test run on, so
// SetUp asserts the session again: a failed ASSERT there keeps the test body from running and
// dereferencing a null session. Tests that loop over cases declare a local kit that hides this
// one.
class SceneDrawing : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kit.session); }
    SceneKit kit;
};

constexpr Rgb kBlack{0, 0, 0};

TEST_F(SceneDrawing, MeshesLandWhereTheCameraSeesThemWithXToTheRightAndYUp) {
    kit.mesh("Red", {3, 2, 0}, {1, 0, 0, 1});
    kit.mesh("Blue", {-4, -3, 0}, {0, 0, 1, 1});
    const rendertest::Picture picture = kit.shot();
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), SceneKit::kWidth);
    EXPECT_EQ(picture.height(), SceneKit::kHeight);
    struct Case {
        float x, y;
        Rgb expected;
    };
    // The half width is 5 * 320 / 240, about 6.67 units, so x = 3 lands near column (0.45 + 1) / 2
    // * 320 = 232 and y = 2 near row 168, counted from the bottom. The black points mirror the red
    // box in x, then in y, and the blue box in both.
    const Case cases[] = {
        {3, 2, {255, 0, 0}}, {-4, -3, {0, 0, 255}},
        // Where each would be if an axis were flipped.
        {-3, 2, kBlack}, {3, -2, kBlack}, {4, 3, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        EXPECT_TRUE(picture.at(SceneKit::pixelX(c.x), SceneKit::pixelY(c.y)).near(c.expected, 2))
            << picture.at(SceneKit::pixelX(c.x), SceneKit::pixelY(c.y));
    }
}

TEST_F(SceneDrawing, TheBackgroundIsTheCameraColour) {
    kit.camera->background = {0.2f, 0.4f, 0.6f, 1};
    // The expected bytes are 51, 102 and 153; the tolerance of 1 allows for the renderer rounding
    // the other way.
    EXPECT_TRUE(kit.pixelAt(0, 0).near(rendertest::rgbOf(0.2f, 0.4f, 0.6f), 1));
}

TEST_F(SceneDrawing, HiddenMeshesAreNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(mw::MeshRenderer&)> hide;
        bool shown;
    };
    // The first case is the control: it changes nothing and must give white, which shows that a
    // dark pixel in the other cases comes from the hiding step and not from a box that missed the
    // camera.
    const Case cases[] = {
        {"shown", [](mw::MeshRenderer&) {}, true},
        {"renderer not visible", [](mw::MeshRenderer& m) { m.visible = false; }, false},
        {"renderer disabled", [](mw::MeshRenderer& m) { m.setEnabled(false); }, false},
        {"object inactive", [](mw::MeshRenderer& m) { m.object().setActive(false); }, false},
        {"parent inactive",
         [](mw::MeshRenderer& m) {
             // The mesh's own object stays active here. The box must vanish because an ancestor is
             // inactive, even though the ancestor was switched off after the two were linked.
             mw::SceneObject& parent = m.world().createObject("Parent");
             m.object().setParent(&parent);
             parent.setActive(false);
         },
         false},
        {"fully transparent", [](mw::MeshRenderer& m) { m.colour.a = 0; }, false},
        {"squashed flat", [](mw::MeshRenderer& m) { m.object().setLocalScale({1, 0, 1}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, since the hiding steps are not undone and a leftover box at
        // the origin would cover the next one.
        SceneKit kit;
        ASSERT_TRUE(kit.session);
        c.hide(kit.mesh("Box", {0, 0, 0}, {1, 1, 1, 1}));
        // The streamed pixelAt draws a second frame, but gtest evaluates it only when the check
        // fails.
        EXPECT_EQ(kit.pixelAt(0, 0).near({255, 255, 255}, 2), c.shown) << kit.pixelAt(0, 0);
    }
}

TEST_F(SceneDrawing, SeeThroughMeshesBlendFromTheFarthestToTheNearest) {
    // The near one is made first, so drawing in creation order would get it wrong.
    kit.mesh("NearBlue", {0, 0, 0}, {0, 0, 1, 0.5f});
    // The camera stands at z = -10, so this one is 12 units away and the blue one 10. Half red
    // over black gives (128, 0, 0), and half blue over that gives (64, 0, 128). The reverse order
    // would give (128, 0, 64), far outside the tolerance of 3.
    kit.mesh("FarRed", {0, 0, 2}, {1, 0, 0, 0.5f});
    // Red over black, then blue over that.
    EXPECT_TRUE(kit.pixelAt(0, 0).near({64, 0, 128}, 3)) << kit.pixelAt(0, 0);
}

// The glass is made first and lies farther off. If it were blended over the wall regardless of
// depth, the pixel would be about (128, 128, 0) instead of pure green.
TEST_F(SceneDrawing, AnOpaqueMeshHidesASeeThroughOneBehindIt) {
    kit.mesh("Glass", {0, 0, 3}, {1, 0, 0, 0.5f});
    kit.mesh("Wall", {0, 0, 0}, {0, 1, 0, 1});
    EXPECT_TRUE(kit.pixelAt(0, 0).near({0, 255, 0}, 2)) << kit.pixelAt(0, 0);
}

TEST_F(SceneDrawing, TheLightColoursLitFacesAndShadeIsNeverBlack) {
    // The box's face toward the camera looks along -z. A light shining along +z meets it
    // square on; one shining along -z lights only its back.
    struct Case {
        const char* what;
        mw::Vec3 lightEuler;
        mw::Color lightColour;
        float intensity;
        bool unlit;
        Rgb expected;
    };
    // Turning the light by 180 about y points it along -z. Both ambient cases expect the same 107,
    // so that share must not shrink with the intensity. The red and green cases expect 0 in the
    // other channels, so no white ambient may be added on top of a coloured light.
    const Case cases[] = {
        {"white light square on", {0, 0, 0}, {1, 1, 1, 1}, 1, false, {255, 255, 255}},
        {"red light", {0, 0, 0}, {1, 0, 0, 1}, 1, false, {255, 0, 0}},
        {"green light", {0, 0, 0}, {0, 1, 0, 1}, 1, false, {0, 255, 0}},
        {"light from behind: the ambient share", {0, 180, 0}, {1, 1, 1, 1}, 1, false, {107, 107, 107}},
        {"no intensity: the ambient share", {0, 0, 0}, {1, 1, 1, 1}, 0, false, {107, 107, 107}},
        {"unlit ignores the light", {0, 180, 0}, {1, 0, 0, 1}, 1, true, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneKit kit;
        ASSERT_TRUE(kit.session);
        kit.light(c.lightEuler, c.lightColour, c.intensity);
        kit.mesh("Box", {0, 0, 0}, {1, 1, 1, 1}, "box", c.unlit);
        EXPECT_TRUE(kit.pixelAt(0, 0).near(c.expected, 3)) << kit.pixelAt(0, 0);
    }
}

// Both shots use one world and one session, so the second fails if the renderer keeps the light's
// colour from the first frame.
TEST_F(SceneDrawing, TheLightFollowsItsChangingColour) {
    mw::Light& sun = kit.light({0, 0, 0}, {1, 0, 0, 1});
    kit.mesh("Box", {0, 0, 0}, {1, 1, 1, 1}, "box", false);
    EXPECT_TRUE(kit.pixelAt(0, 0).near({255, 0, 0}, 3));
    sun.setTint({0, 0, 1, 1});
    EXPECT_TRUE(kit.pixelAt(0, 0).near({0, 0, 255}, 3)) << kit.pixelAt(0, 0);
}

TEST_F(SceneDrawing, AMirroredMeshShowsItsOutsideAsTheUnmirroredOneDoes) {
    // A box mirrored along its own x is the same box, so it must look the same: faces culled
    // the wrong way round would show its inside instead, shaded as the far faces are.
    kit.light({30, 30, 0}, {1, 1, 1, 1});
    mw::MeshRenderer& box = kit.mesh("Box", {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}, "box", false);
    box.object().setEulerAngles({20, 35, 0});
    box.object().setLocalScale({2, 2, 2});
    const rendertest::Picture plain = kit.shot("plain.png");
    // One negative factor reverses the winding of the triangles on screen, which is what the
    // culling has to allow for.
    box.object().setLocalScale({-2, 2, 2});
    const rendertest::Picture mirrored = kit.shot("mirrored.png");
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {0.8f, 0.8f}, {-0.8f, -0.5f}, {0.9f, -0.9f}}) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
        const Rgb a = plain.at(SceneKit::pixelX(x), SceneKit::pixelY(y));
        const Rgb b = mirrored.at(SceneKit::pixelX(x), SceneKit::pixelY(y));
        // Two samples of bare background would also match each other, so this first makes sure
        // that the point lies on the box.
        EXPECT_FALSE(a.near(kBlack, 10)) << a;
        EXPECT_TRUE(a.near(b, 2)) << a << " plain, " << b << " mirrored";
    }
}

TEST_F(SceneDrawing, EveryPrimitiveDrawsAroundItsCentre) {
    for (const char* shape : {"box", "sphere", "cylinder", "cone", "plane"}) {
        SCOPED_TRACE(shape);
        SceneKit kit;
        ASSERT_TRUE(kit.session);
        mw::MeshRenderer& m = kit.mesh("Shape", {0, 0, 0}, {1, 1, 0, 1}, shape);
        // A plane lies flat; turned up it faces the camera.
        if (std::string(shape) == "plane") m.object().setEulerAngles({-90, 0, 0});
        // At this scale the shapes must cover the middle yet end before 2.3 units to the right and
        // above. A shape that is off centre or too large reaches one of those two points and
        // fails.
        m.object().setLocalScale({4, 4, 4});
        const rendertest::Picture p = kit.shot();
        EXPECT_TRUE(p.at(SceneKit::pixelX(0), SceneKit::pixelY(0)).near({255, 255, 0}, 2));
        EXPECT_TRUE(p.at(SceneKit::pixelX(2.3f), SceneKit::pixelY(0)).near(kBlack, 2));
        EXPECT_TRUE(p.at(SceneKit::pixelX(0), SceneKit::pixelY(2.3f)).near(kBlack, 2));
    }
}

// The boxes are 10 and 20 units from the camera, so the near one should look about twice as wide.
// An orthographic view would draw both equally wide, and the demand for more than one and a half
// times catches that.
TEST_F(SceneDrawing, APerspectiveCameraShrinksWhatIsFarther) {
    kit.camera->orthographic = false;
    kit.camera->fieldOfView = 60;
    kit.mesh("Near", {-1.5f, 0, 0}, {1, 0, 0, 1});
    kit.mesh("Far", {1.5f, 0, 10}, {0, 1, 0, 1});
    const rendertest::Picture p = kit.shot();
    // Counts the pixels of one colour along the middle row, which crosses both boxes because they
    // sit at y = 0.
    auto widthOf = [&](Rgb colour) {
        int n = 0;
        for (int x = 0; x < p.width(); ++x) n += p.at(x, SceneKit::kHeight / 2).near(colour, 2) ? 1 : 0;
        return n;
    };
    const int near = widthOf({255, 0, 0}), far = widthOf({0, 255, 0});
    // Without this check a far box that is not drawn at all would count 0 and let the comparison
    // below pass for any visible near box.
    EXPECT_GT(far, 0);
    EXPECT_GT(near, far + far / 2);
}

} // namespace
