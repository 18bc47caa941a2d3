// The small scenery behaviours: frog heads, splashes, spins, self-removal, alignment and the
// scalings. None reads the play state; the yard never makes play active.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "WorldKit.h"
#include "world/AutoDel.h"
#include "world/AutoPos.h"
#include "world/DivScalX.h"
#include "world/FX_rotat.h"
#include "world/FrgHeadManager.h"
#include "world/PingPongScale.h"

namespace worldtest {
namespace {

// The eye starts at z = -0.3, so its return is checked against a place other than the origin. Five
// glances in a row also show that the offsets do not add up from one to the next.
TEST(FrogHead, GlancesEveryTwoOrThreeSecondsAndEndsEachGlanceWithTheEyesBackAndTheMouthAtMinus03) {
    Yard yard;
    mw::SceneObject& head = yard.world.createObject("Head");
    auto& frogHead = head.addComponent<game::FrgHeadManager>();
    mw::SceneObject& eyeL = yard.world.createObject("EyeL", &head);
    eyeL.setLocalPosition({0, 0.5f, -0.3f});
    frogHead.eye_L = eyeL;
    frogHead.eye_R = yard.world.createObject("EyeR", &head);
    frogHead.mth_Inner = yard.world.createObject("Mouth", &head);
    yard.frames(1);
    double last = yard.now();
    int glances = 0;
    while (glances < 5) {
        const float interval = frogHead.nxtMve;
        // The timer also reads zero before it has advanced, so the wait asks for a later time as
        // well. The 4 second limit covers the longest interval, 3.
        ASSERT_TRUE(yard.until([&] { return frogHead.tmr == 0 && yard.now() > last; }, 4));
        EXPECT_NEAR(yard.now() - last, interval, kFrame + 1e-4);
        EXPECT_TRUE(interval == 2 || interval == 3) << interval;
        last = yard.now();
        ++glances;
        yard.runFor(0.15);
        // The eye may go to either side, so only the distance of 0.4 from its resting place is
        // checked.
        EXPECT_NEAR(std::abs(eyeL.localPosition().z + 0.3f), 0.4f, 0.01f) << "aside";
        EXPECT_NEAR(frogHead.mth_Inner->localScale().z, -0.6f, 0.01f) << "gulping";
        yard.runFor(0.35);
        EXPECT_NEAR(eyeL.localPosition().z, -0.3f, 1e-3f) << "back";
        EXPECT_NEAR(frogHead.mth_Inner->localScale().z, -0.3f, 1e-3f);
    }
}

TEST(Splash, TiltsAtOnceSpreadsAndIsGoneAt07Seconds) {
    Yard yard;
    mw::SceneObject* splash = yard.world.instantiate(mw::TemplateRef{"Splash"}, {0, 0, 0}, mw::Quat(1, 0, 0, 0));
    // The reference can still be tested after the splash is destroyed, when the plain pointer may
    // no longer be used.
    const mw::ObjectRef ref = splash;
    yard.frames(2); // it starts, and its tilt applies at the next advance
    // The remainder folds the angle into -180 to 180, so that -270 and 90 count as the same tilt.
    EXPECT_NEAR(std::remainder(splash->eulerAngles().x, 360.0f), 90, 0.01f);
    // The splash starts in the first frame, so 2 + 68 frames leave it just short of 0.7 seconds,
    // and one more frame ends it.
    yard.runFor(0.68);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(splash->localScale().x, 0.65f, 0.03f);
    EXPECT_NEAR(splash->localScale().y, 0.65f, 0.03f);
    EXPECT_EQ(splash->localScale().z, 1.5f);
    yard.frames(1);
    EXPECT_FALSE(ref) << "0.7 s after it started";
}

// Half a turn in 2 seconds is 90 degrees after one second. The heading comes from atan2(x, z),
// where 0 faces +z and 90 faces +x. The still object has a duration but no axis, so its rotation
// must stay exactly the identity.
TEST(Spin, TurnsAboutEachChosenAxisXFirstAndNothingWithoutOne) {
    Yard yard;
    mw::SceneObject& still = yard.world.createObject("Still");
    still.addComponent<game::FX_rotat>().rotTme = 1;
    mw::SceneObject& spinner = yard.world.createObject("Spinner");
    auto& spin = spinner.addComponent<game::FX_rotat>();
    spin.y = true;
    spin.rotAngl = 0.5f;
    spin.rotTme = 2; // a quarter turn a second
    yard.frames(1);
    yard.runFor(1);
    EXPECT_EQ(still.rotation(), mw::Quat(1, 0, 0, 0));
    const mw::Vec3 ahead = spinner.forward();
    EXPECT_NEAR(glm::degrees(std::atan2(ahead.x, ahead.z)), 90, 0.5f);
}

TEST(Spin, ARandomStartWaitsZeroToThreeWholeSeconds) {
    std::set<int> delays;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Yard yard;
        yard.world.random().setSeed(seed);
        mw::SceneObject& spinner = yard.world.createObject("Spinner");
        auto& spin = spinner.addComponent<game::FX_rotat>();
        spin.rndStat = spin.x = spin.z = true;
        spin.rotAngl = 1;
        spin.rotTme = 4;
        yard.frames(1);
        const double from = yard.now();
        // The first rotation that differs at all marks the end of the delay. The limit of 4.5
        // seconds leaves room for the longest delay, 3.
        ASSERT_TRUE(yard.until([&] { return spinner.rotation() != mw::Quat(1, 0, 0, 0); }, 4.5));
        const double delay = std::round(yard.now() - from);
        // Movement shows up a frame or so after the delay ends, so the time is rounded to whole
        // seconds and may exceed them by up to two frames.
        EXPECT_NEAR(yard.now() - from, delay + kFrame, kFrame + 1e-6);
        delays.insert(static_cast<int>(delay));
    }
    EXPECT_GE(delays.size(), 3u);
    EXPECT_LE(*delays.rbegin(), 3);
}

// The object with 0.5 is still there after 1 + 49 frames and gone after the next one. Both are
// watched through references, which turn false once the object is destroyed.
TEST(SelfRemoval, AfterItsTimeAndWithZeroAtTheEndOfItsFirstFrame) {
    Yard yard;
    mw::SceneObject& now = yard.world.createObject("Now");
    now.addComponent<game::AutoDel>();
    mw::SceneObject& later = yard.world.createObject("Later");
    later.addComponent<game::AutoDel>().delTme = 0.5f;
    const mw::ObjectRef a = now, b = later;
    yard.frames(1);
    EXPECT_FALSE(a);
    yard.runFor(0.49);
    EXPECT_TRUE(b);
    yard.frames(1);
    EXPECT_FALSE(b);
}

// Post x 12 plus the offset -2 gives 10, while the marker keeps its own y and z. The marker
// becomes static in both rounds; noStaic only spares what is below it, down to the grandchild.
TEST(Align, TakesTheOtherObjectsXPlusItsOffsetAndMarksItselfAndLaterItsChildrenStatic) {
    for (const bool noStaic : {false, true}) {
        Yard yard;
        mw::SceneObject& post = yard.world.createObject("Post");
        post.setPosition({12, 0, 0});
        mw::SceneObject& marker = yard.world.createObject("Marker");
        marker.setPosition({0, 3, 4});
        mw::SceneObject& child = yard.world.createObject("Child", &marker);
        mw::SceneObject& grandchild = yard.world.createObject("Grandchild", &child);
        auto& align = marker.addComponent<game::AutoPos>();
        align.collPos = post;
        align.xOffst = -2;
        align.noStaic = noStaic;
        yard.frames(1);
        EXPECT_EQ(marker.position(), mw::Vec3(10, 3, 4));
        EXPECT_TRUE(marker.isStatic());
        // The children must not be static yet after the first frame; that step follows within the
        // next 0.1 seconds.
        EXPECT_FALSE(child.isStatic());
        yard.runFor(0.1);
        EXPECT_EQ(child.isStatic(), !noStaic);
        EXPECT_EQ(grandchild.isStatic(), !noStaic);
    }
}

// Both scalings share one clock. At 0.5 seconds the buoy is halfway from 1 to 2 in x and from 1 to
// 0.5 in y. The banner is untouched at 1.5, halfway from 1 to 3 at 2.0, and must be exactly 3 once
// its one second stretch has ended at 2.5.
TEST(Scalings, InXAfterOneAndAHalfSecondsAndTheBreathingOneFromItsDelay) {
    Yard yard;
    mw::SceneObject& banner = yard.world.createObject("Banner");
    auto& stretch = banner.addComponent<game::DivScalX>();
    stretch.xScal = 3;
    stretch.tme = 1;
    mw::SceneObject& buoy = yard.world.createObject("Buoy");
    auto& breathe = buoy.addComponent<game::PingPongScale>();
    breathe.xScale = 2;
    breathe.yScale = 0.5f;
    breathe.speed = 1;
    yard.frames(1);
    yard.runFor(0.5);
    EXPECT_NEAR(buoy.localScale().x, 1.5f, 0.02f) << "delay 0 swings at once";
    EXPECT_NEAR(buoy.localScale().y, 0.75f, 0.02f);
    EXPECT_EQ(buoy.localScale().z, 1);
    yard.runFor(1.0);
    EXPECT_EQ(banner.localScale(), mw::Vec3(1, 1, 1));
    yard.runFor(0.5);
    EXPECT_NEAR(banner.localScale().x, 2, 0.03f);
    yard.runFor(0.6);
    EXPECT_EQ(banner.localScale(), mw::Vec3(3, 1, 1));
}

} // namespace
} // namespace worldtest
