// The menu cursor, the stage-select locks, the volume sliders, the sound levels, the music
// and the interface motion.
#include <gtest/gtest.h>

#include "FrontKit.h"
#include "frontend/BtnMve.h"
#include "frontend/CanvasFde.h"
#include "frontend/FrgFootMgr.h"
#include "frontend/SFXVolSet.h"
#include "frontend/Sett_Slid.h"
#include "frontend/StageMusic.h"
#include "frontend/StgBtnLockStatus.h"
#include "frontend/StgSlec_BttnUnlck.h"
#include "frontend/UI_FdeIn.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using fronttest::Front;

namespace {

// Builds a five-row menu in one build scope: an event system, a foot, a best-score text and the
// cursor, with a button and a marker object for each row. Tests select a button through `events`
// and read the results from `foot` and `scale()`.
struct Menu : Front {
    mw::EventSystem* events = nullptr;
    mw::SceneObject* foot = nullptr;
    mw::SceneObject* button[5] = {};
    mw::Text* best = nullptr;
    game::FrgFootMgr* cursor = nullptr;

    explicit Menu(int topScore = 0) {
        // Stored before the cursor exists, so the cursor finds the score already there when it
        // sets itself up.
        mw::prefs(world).setInt("TpScre", topScore);
        mw::World::BuildScope scope(world);
        mw::SceneObject& es = world.createObject("EventSystem");
        es.setTag("EventSyst");
        events = &es.addComponent<mw::EventSystem>();
        foot = &world.createObject("Foot");
        best = &world.createObject("Best").addComponent<mw::Text>();
        cursor = &world.createObject("Cursor").addComponent<game::FrgFootMgr>();
        // Arrays of member pointers let the loop below fill the cursor's separately named fields
        // by row index.
        mw::ObjectRef game::FrgFootMgr::*buttons[] = {&game::FrgFootMgr::btn0, &game::FrgFootMgr::btn1,
                                                      &game::FrgFootMgr::btn2, &game::FrgFootMgr::btn3,
                                                      &game::FrgFootMgr::btn4};
        mw::ObjectRef game::FrgFootMgr::*markers[] = {&game::FrgFootMgr::posit0, &game::FrgFootMgr::posit1,
                                                      &game::FrgFootMgr::posit2, &game::FrgFootMgr::posit3,
                                                      &game::FrgFootMgr::posit4};
        for (int i = 0; i < 5; ++i) {
            button[i] = &world.createObject("btn" + std::to_string(i));
            // All five buttons call the same method without an argument, so the call itself
            // doesn't say which row was selected. The listener holds `this`, so a Menu has to stay
            // where it was constructed.
            button[i]->addComponent<mw::Button>().onSelect.addListener([this] { cursor->CgeFrgFootPosit(); });
            // Rows 0 to 2 and rows 3 and 4 rest at different scales. The tests multiply these same
            // numbers, so a change here has to be carried into their expectations.
            button[i]->setLocalScale(i < 3 ? mw::Vec3{2.6f, 8.6f, 1} : mw::Vec3{0.9f, 2.9f, 1});
            mw::SceneObject& marker = world.createObject("posit" + std::to_string(i));
            // Each marker has its own x and y, so a foot position identifies its row: marker 1 is
            // at (101, 500, 7). The z of 7 shows whether depth was copied too: set-up keeps it,
            // while a later selection leaves the foot at z 0.
            marker.setPosition({100.0f + i, 600.0f - 100 * i, 7});
            cursor->*buttons[i] = button[i];
            cursor->*markers[i] = marker;
        }
        cursor->frgFootObj = foot;
        cursor->SFX_frgFootApp = {"Beep"};
        cursor->Txt_BstScre = best;
    }
    mw::Vec3 scale(int i) const { return button[i]->localScale(); }
};

TEST(MenuCursor, SetUpPlacesTheFootPopsItInAndShowsTheBestScore) {
    // The score is padded with zeros to six digits, and a longer one is shown whole: 42 becomes
    // 000042, while 1234567 keeps its seven digits.
    for (auto [score, text] : {std::pair{42, "Best : 000042"}, {0, "Best : 000000"}, {1234567, "Best : 1234567"}}) {
        Menu m(score);
        m.frames(2); // a tween made at set-up applies from the next frame
        EXPECT_EQ(m.best->text, text);
        EXPECT_EQ(m.foot->position(), mw::Vec3(100, 600, 7));
        EXPECT_NEAR(m.scale(0).x, 2.6f * 1.2f, 1e-4);
        EXPECT_NEAR(m.scale(0).y, 8.6f * 1.2f, 1e-4);
    }
    // A fresh menu for the timing of the pop-in. 0.99 s rounds to 59 frames and 0.02 s to one, so
    // there is no beep after 60 frames in all and exactly one after the 61st.
    Menu m;
    m.frames(1);
    m.runFor(0.99);
    EXPECT_EQ(m.beeps(), 0);
    EXPECT_EQ(m.foot->localScale().x, 1);
    m.runFor(0.02);
    EXPECT_EQ(m.beeps(), 1);
    m.runFor(0.2);
    EXPECT_NEAR(m.foot->localScale().x, 1.4f, 1e-4);
    EXPECT_NEAR(m.foot->localScale().y, 0.85f, 1e-4);
}

// 0.5 s is 30 frames, and a selection made then is ignored. One frame later a selection moves the
// foot at once, with no further frame needed before the check.
TEST(MenuCursor, TheFirstHalfSecondAfterLaunchChangesNothing) {
    Menu m;
    m.runFor(0.5);
    m.events->select(m.button[2]);
    EXPECT_EQ(m.foot->position(), mw::Vec3(100, 600, 7));
    m.frames(1);
    m.events->select(m.button[1]);
    EXPECT_EQ(m.foot->position(), mw::Vec3(101, 500, 0));
}

// A selected row in 0 to 3 grows by 1.15 and the others return to rest, so 2.6 becomes 2.99. Each
// selection is followed by one frame because the scale change shows only from the next frame.
TEST(MenuCursor, RowsRestoreTheRestScalesAndTheLastRowMovesOnlyTheFoot) {
    Menu m;
    m.runFor(0.6);
    m.events->select(m.button[1]);
    m.frames(1);
    EXPECT_NEAR(m.scale(1).x, 2.6f * 1.15f, 1e-4);
    EXPECT_NEAR(m.scale(0).x, 2.6f, 1e-4); // restored from its opening growth
    EXPECT_NEAR(m.scale(3).y, 2.9f, 1e-4);
    m.events->select(m.button[4]);
    m.frames(1);
    EXPECT_EQ(m.foot->position(), mw::Vec3(104, 200, 0));
    EXPECT_NEAR(m.scale(1).x, 2.6f * 1.15f, 1e-4); // still enlarged
    // Row 4 left row 1 enlarged, and growth multiplies the current scale, not the rest scale.
    // Selecting row 1 again therefore gives 1.15 * 1.15 = 1.3225 times the rest size.
    m.events->select(m.button[1]);
    m.frames(1);
    EXPECT_NEAR(m.scale(1).x, 2.6f * 1.3225f, 1e-4);
    EXPECT_NEAR(m.scale(1).y, 8.6f * 1.3225f, 1e-4);
    // Selecting row 3 brings row 1 back to its exact rest scale, even after it has grown twice.
    m.events->select(m.button[3]);
    m.frames(1);
    EXPECT_NEAR(m.scale(3).x, 0.9f * 1.15f, 1e-4);
    EXPECT_NEAR(m.scale(1).x, 2.6f, 1e-4);
    EXPECT_EQ(m.scale(3).z, 1);
}

// One stored preference value and the state that each of the two lock components should reach from
// it.
struct LockCase {
    int stored;
    bool force;
    bool unlckOpen;  // StgSlec_BttnUnlck
    bool statusOpen; // StgBtnLockStatus
};

// The two components read the same preference differently: unforced, the first opens at 1 and
// stays shut at 0 and 2, while the second opens at 0 and stays shut at 1 and 2. With `forceEnable`
// set, the first is expected shut at both 0 and 1.
TEST(StageLocks, OpenOnTheirOwnValues) {
    for (const LockCase& c : {LockCase{0, false, false, true}, LockCase{1, false, true, false}, LockCase{2, false, false, false},
                              LockCase{1, true, false, false}, LockCase{0, true, false, true}}) {
        Front f;
        mw::prefs(f.world).setInt("Stage2Open", c.stored);
        mw::SceneObject *cover = nullptr, *connector = nullptr, *statusCover = nullptr;
        mw::Button *unlck = nullptr, *status = nullptr;
        {
            mw::World::BuildScope scope(f.world);
            cover = &f.world.createObject("Cover");
            connector = &f.world.createObject("Connector");
            // The connector starts hidden and both buttons start non-interactable, so an open
            // result can only come from the components under test.
            connector->setActive(false);
            mw::SceneObject& a = f.world.createObject("Btn_Stage2");
            unlck = &a.addComponent<mw::Button>();
            unlck->interactable = false;
            auto& lock = a.addComponent<game::StgSlec_BttnUnlck>();
            lock.Str_UnlckPrf = "Stage2Open";
            lock.CvrObj = cover;
            lock.Lve_Connecter = connector;
            lock.forceEnable = c.force;
            statusCover = &f.world.createObject("StatusCover");
            mw::SceneObject& b = f.world.createObject("Btn_Stage3");
            status = &b.addComponent<mw::Button>();
            status->interactable = false;
            auto& other = b.addComponent<game::StgBtnLockStatus>();
            other.Str_StgUnlckPref = "Stage2Open";
            other.cvr = statusCover;
        }
        // Opening the second lock destroys its cover, so a reference is taken before the frame
        // runs; it turns false when the object goes, where the raw pointer would dangle. The first
        // lock only deactivates its cover, which can still be read through its pointer.
        mw::ObjectRef statusCoverRef = statusCover;
        f.frames(1);
        SCOPED_TRACE(std::to_string(c.stored) + (c.force ? " forced" : ""));
        EXPECT_EQ(unlck->interactable, c.unlckOpen);
        EXPECT_EQ(cover->activeSelf(), !c.unlckOpen);
        EXPECT_EQ(connector->activeSelf(), c.unlckOpen);
        // Forced cases stop here, so their `statusOpen` values are never read.
        if (c.force) continue;
        EXPECT_EQ(status->interactable, c.statusOpen);
        EXPECT_EQ(static_cast<bool>(statusCoverRef), !c.statusOpen);
    }
}

// A settings slider wired to either the music or the effects level, with the music track optional.
// The stored levels differ, 0.3 and 0.6, so a test can tell which one was read.
struct Settings : Front {
    mw::SceneObject* music = nullptr;
    mw::Slider* slider = nullptr;
    game::Sett_Slid* control = nullptr;
    int changes = 0;

    Settings(bool withMusic, bool isMusic) {
        mw::prefs(world).setFloat("MusVol", 0.3f);
        mw::prefs(world).setFloat("SFXVol", 0.6f);
        // The test sound takes its volume from the stored effects level as it is created, so its
        // volume records what was stored at that moment.
        world.codeContent().addTemplate("Test", [](mw::World&, mw::SceneObject& root) {
            root.addComponent<mw::AudioSource>();
            root.addComponent<game::SFXVolSet>();
        });
        mw::World::BuildScope scope(world);
        if (withMusic) {
            music = &world.createObject("Music");
            music->setTag("GameMusic");
            music->addComponent<mw::AudioSource>();
        }
        mw::SceneObject& o = world.createObject("Sld");
        slider = &o.addComponent<mw::Slider>();
        control = &o.addComponent<game::Sett_Slid>();
        control->isMus = isMusic;
        control->isSfx = !isMusic;
        control->SFX_FX_TestObj = {"Test"};
        // Attached before the first frame, so `changes` would also count an event raised while the
        // control puts the stored level on the slider.
        slider->onValueChanged.addListener([this, isMusic](float) {
            ++changes;
            isMusic ? control->CgeMusVol() : control->CgeSFXVol();
        });
    }
    std::vector<float> testVolumes() const {
        std::vector<float> out;
        for (auto* o : world.allObjects())
            if (o->name() == "Test") out.push_back(o->getComponent<mw::AudioSource>()->volume());
        return out;
    }
};

TEST(VolumeSliders, ShowTheStoredLevelWithoutAChangeEvent) {
    for (bool isMusic : {true, false}) {
        Settings s(true, isMusic);
        s.frames(1);
        EXPECT_FLOAT_EQ(s.slider->value(), isMusic ? 0.3f : 0.6f);
        EXPECT_EQ(s.changes, 0);
        EXPECT_TRUE(s.testVolumes().empty());
    }
}

TEST(VolumeSliders, TheMusicSliderActsOnlyWhileItsTrackExists) {
    Settings with(true, true);
    with.frames(1);
    with.slider->setValue(0.8f);
    EXPECT_FLOAT_EQ(with.music->getComponent<mw::AudioSource>()->volume(), 0.8f);
    EXPECT_FLOAT_EQ(mw::prefs(with.world).getFloat("MusVol"), 0.8f);
    // The track is gone after the next frame. The slider then stores nothing, so the preference
    // keeps 0.8 and not 0.1.
    with.music->destroy();
    with.frames(1);
    with.slider->setValue(0.1f);
    EXPECT_FLOAT_EQ(mw::prefs(with.world).getFloat("MusVol"), 0.8f);

    Settings without(false, true);
    without.frames(1);
    without.slider->setValue(0.9f);
    EXPECT_FLOAT_EQ(mw::prefs(without.world).getFloat("MusVol"), 0.3f);
}

// The sound is created before the new level is stored. Going from 0.6 to 0.2 plays at 0.6, and
// going on to 0.9 plays at 0.2; the 0.9 is stored but not yet heard.
TEST(VolumeSliders, EachEffectsChangePlaysATestSoundAtThePreviousLevel) {
    Settings s(false, false);
    s.frames(1);
    s.slider->setValue(0.2f);
    s.slider->setValue(0.9f);
    EXPECT_EQ(s.testVolumes(), (std::vector<float>{0.6f, 0.2f}));
    EXPECT_FLOAT_EQ(mw::prefs(s.world).getFloat("SFXVol"), 0.9f);
}

TEST(SoundLevels, IntroMusicTakesTheMusicLevelAndEverythingElseTheEffectsLevel) {
    for (bool intro : {true, false}) {
        Front f;
        mw::prefs(f.world).setFloat("MusVol", 0.25f);
        mw::prefs(f.world).setFloat("SFXVol", 0.75f);
        mw::AudioSource* source = nullptr;
        // The audio source is added after the SFXVolSet but inside the same build scope, and the
        // level is applied by the time `add` returns, so no frame is run before the check.
        f.add<game::SFXVolSet>("Sound", [&](game::SFXVolSet& v, mw::SceneObject& o) {
            v.isIntroMus = intro;
            source = &o.addComponent<mw::AudioSource>();
        });
        EXPECT_FLOAT_EQ(source->volume(), intro ? 0.25f : 0.75f);
    }
}

struct MusicCase {
    bool title;
    double delay;
};

// The old track goes within the first frame, and silence lasts until the delay is over. For the 7
// s case, 6.99 s rounds to 419 frames, so nothing plays after 420 frames in all and the new track
// is there after the 421st.
TEST(Music, AChangingSceneRemovesTheRunningTrackAndStartsItsOwnAfterItsDelay) {
    for (const MusicCase& c : {MusicCase{true, 0.01}, MusicCase{false, 7}}) {
        Front f;
        mw::prefs(f.world).setFloat("MusVol", 0.4f);
        f.world.codeContent().addTemplate("Track", [](mw::World&, mw::SceneObject& root) {
            root.setTag("GameMusic");
            root.addComponent<mw::AudioSource>();
        });
        mw::ObjectRef old = f.world.instantiate(mw::TemplateRef{"Track"});
        auto& music = f.add<game::StageMusic>("Music", [&](game::StageMusic& m, mw::SceneObject&) {
            m.changTrack = true;
            m.isTitScrn = c.title;
            m.plyWhMusic = {"Track"};
        });
        f.frames(1);
        EXPECT_FALSE(old) << c.title;
        EXPECT_FALSE(music.thisMusic) << c.title;
        f.runFor(c.delay - 0.01);
        EXPECT_EQ(f.world.findWithTag("GameMusic"), nullptr) << c.title;
        f.runFor(0.02);
        mw::SceneObject* track = f.world.findWithTag("GameMusic");
        ASSERT_NE(track, nullptr) << c.title;
        EXPECT_EQ(music.thisMusic, mw::ObjectRef(track));
        EXPECT_TRUE(track->keptAcrossLoads());
        EXPECT_FLOAT_EQ(track->getComponent<mw::AudioSource>()->volume(), 0.4f);
    }
}

TEST(Music, WithoutChangTrackTheRunningMusicPlaysOn) {
    Front f;
    mw::SceneObject& old = f.world.createObject("Old");
    old.setTag("GameMusic");
    f.add<game::StageMusic>("Music");
    // Longer than the 7 s delay of the case above, so a track started late would have had time to
    // replace the old one.
    f.runFor(8);
    EXPECT_EQ(f.world.findWithTag("GameMusic"), &old);
}

// The 99 given for `tme` is replaced by a value from 0.5 to 1.0 picked for each button. Only all
// four being equal fails the test, as two may come out close. After 1.1 s even the slowest slide
// is over.
TEST(Motion, EachButtonJumpsAndSlidesBackAtItsOwnSpeed) {
    Front f;
    std::vector<game::BtnMve*> moves;
    for (int i = 0; i < 4; ++i)
        moves.push_back(&f.add<game::BtnMve>("Btn" + std::to_string(i), [](game::BtnMve& b, mw::SceneObject&) {
            b.xMve = 300;
            b.tme = 99;
        }));
    f.frames(2);
    EXPECT_GT(moves[0]->object().position().x, 290); // jumped, and sliding back already
    for (auto* m : moves) {
        EXPECT_GE(m->tme, 0.5f);
        EXPECT_LE(m->tme, 1.0f);
    }
    EXPECT_FALSE(moves[0]->tme == moves[1]->tme && moves[1]->tme == moves[2]->tme && moves[2]->tme == moves[3]->tme);
    f.runFor(1.1);
    for (auto* m : moves) EXPECT_NEAR(m->object().position().x, 0, 1e-3);
}

// Puts a canvas group and one fading component on the same panel. The group is added, with its
// alpha set, inside the build scope, so the component finds it when it starts.
struct Faded : Front {
    mw::CanvasGroup* group = nullptr;
    template <class C> C& with(float alpha, std::function<void(C&)> set) {
        return add<C>("Panel", [&](C& c, mw::SceneObject& o) {
            group = &o.addComponent<mw::CanvasGroup>();
            group->setAlpha(alpha);
            set(c);
        });
    }
};

// The target is checked before a step is added, and a step isn't clamped: 0.2, 0.4, then 0.6 with
// a target of 0.5, where it stays. A group that already starts above the target, at 0.7, is left
// alone.
TEST(Fades, FadeInStepsPerFrameAfterItsDelayAndMayOvershoot) {
    Faded f;
    f.with<game::UI_FdeIn>(0, [](game::UI_FdeIn& u) {
        u.dly = 0.5;
        u.fdeAmnt = 0.5f;
        u.fdeRat = 0.2f;
    });
    f.runFor(0.5);
    EXPECT_EQ(f.group->alpha(), 0);
    f.frames(1);                   // "AllwFde" comes due after this frame's tick
    f.world.time().timeScale = 0;  // once begun, a fade goes on in a paused game
    f.frames(1);
    EXPECT_FLOAT_EQ(f.group->alpha(), 0.2f);
    f.frames(5);
    EXPECT_FLOAT_EQ(f.group->alpha(), 0.6f);

    Faded full;
    full.with<game::UI_FdeIn>(0.7f, [](game::UI_FdeIn& u) {
        u.fdeAmnt = 0.5f;
        u.fdeRat = 0.2f;
    });
    full.frames(10);
    EXPECT_FLOAT_EQ(full.group->alpha(), 0.7f);
}

// Steps of 0.3 take alpha from 1 to 0.7 and then 0.4, the first value below 0.5, where the fade
// stops.
TEST(Fades, FadeOutStopsBelowItsTargetOrRemovesTheElement) {
    Faded keep;
    keep.with<game::CanvasFde>(1, [](game::CanvasFde& c) {
        c.fdeRat = 0.3f;
        c.fdeAlphaTarg = 0.5f;
    });
    keep.frames(5);
    EXPECT_NEAR(keep.group->alpha(), 0.4f, 1e-6);

    Faded gone;
    // Alpha starts at 0.2, already below the target, so the panel is removed at once; the 5 s
    // delay doesn't hold the removal back.
    auto& fade = gone.with<game::CanvasFde>(0.2f, [](game::CanvasFde& c) {
        c.fdeRat = 0.1f;
        c.fdeAlphaTarg = 0.5f;
        c.destAfterFde = true;
        c.useDly = true;
        c.dly = 5;
    });
    mw::ObjectRef panel = fade.object();
    gone.frames(1); // removed on its first late tick, before any fade
    EXPECT_FALSE(panel);
}

// The fade keeps the group it found; when that group is taken away it goes on with the next
// group on the object, as looking it up each frame would.
TEST(Fades, FadeOutGoesOnWithTheNextGroupWhenItsGroupIsRemoved) {
    Faded f;
    auto& fade = f.with<game::CanvasFde>(1, [](game::CanvasFde& c) {
        c.fdeRat = 0.1f;
        c.fdeAlphaTarg = 0;
    });
    mw::SceneObject& panel = fade.object();
    f.frames(3);
    const float faded = f.group->alpha();
    ASSERT_LT(faded, 1);
    auto& second = panel.addComponent<mw::CanvasGroup>();
    second.setAlpha(0.5f);
    f.frames(1);
    EXPECT_NEAR(f.group->alpha(), faded - 0.1f, 1e-6) << "the first group is the one faded";
    EXPECT_FLOAT_EQ(second.alpha(), 0.5f);
    panel.removeComponent(*f.group);
    // Two steps of 0.1 take the second group from 0.5 to 0.3, so no frame is lost in changing
    // over.
    f.frames(2);
    EXPECT_NEAR(second.alpha(), 0.3f, 1e-6);
}

// Time stands still before the components are made, so their 0.1 s delays never run out, although
// 30 frames would cover 0.5 s. A fade that has already begun does go on at time scale zero.
TEST(Fades, AtTimeScaleZeroFromTheStartNeitherFadeBegins) {
    Faded in, out;
    in.world.time().timeScale = 0;
    out.world.time().timeScale = 0;
    in.with<game::UI_FdeIn>(0, [](game::UI_FdeIn& u) {
        u.dly = 0.1f;
        u.fdeAmnt = 1;
        u.fdeRat = 0.1f;
    });
    out.with<game::CanvasFde>(1, [](game::CanvasFde& c) {
        c.useDly = true;
        c.dly = 0.1f;
        c.fdeRat = 0.1f;
    });
    in.frames(30);
    out.frames(30);
    EXPECT_EQ(in.group->alpha(), 0);
    EXPECT_EQ(out.group->alpha(), 1);
}

} // namespace
