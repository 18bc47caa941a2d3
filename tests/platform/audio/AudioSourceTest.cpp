// Audio sources through a recording backend: when they play and stop, and their volume.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/app/EngineComponents.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

using mw::AudioEvent;
using mw::AudioSource;
using Kind = mw::AudioEvent::Kind;
using Events = std::vector<AudioEvent>;

// Checks which plays, stops and volume changes an audio source sends to its backend, and what it
// logs when it cannot play. The fixture puts a recording backend into the world's Audio subsystem
// before any source exists, and addSource builds a configured source in that world. Tests then act
// on the source and compare the whole event list, which keeps growing until clearEvents is called.
// The last test stands outside the fixture, to see the backend a world has by default.
class AudioSourcePlayback : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents();
        auto backend = std::make_unique<mw::RecordingAudioBackend>();
        // Taken before the move, which empties the unique_ptr. The subsystem owns the backend from
        // then on, and this pointer is good only while it keeps it.
        recorded = backend.get();
        world.subsystem<mw::Audio>().setBackend(std::move(backend));
    }

    AudioSource& addSource(const char* name, const char* clip, bool playOnAwake, bool loop = false) {
        // Holds the source back until its fields are set. The scope closes as the function
        // returns, so a source with playOnAwake has already played when the caller gets it.
        mw::World::BuildScope scope(world);
        auto& source = world.createObject(name).addComponent<AudioSource>();
        source.clip = clip;
        source.playOnAwake = playOnAwake;
        source.loop = loop;
        return source;
    }

    mw::World world;
    mw::RecordingAudioBackend* recorded = nullptr;
};

TEST_F(AudioSourcePlayback, PlayOnAwakePlaysWheneverTheObjectBecomesActive) {
    AudioSource& music = addSource("Music", "theme", true, true);
    // After the kind come the object's name, the clip, the volume and whether it loops.
    EXPECT_EQ(recorded->events(), (Events{{Kind::Play, "Music", "theme", 1, true}}));
    EXPECT_TRUE(music.isPlaying());

    music.object().setActive(false);
    EXPECT_FALSE(music.isPlaying());
    music.object().setActive(true);
    EXPECT_EQ(recorded->events(), (Events{{Kind::Play, "Music", "theme", 1, true},
                                          {Kind::Stop, "Music", "theme", 1, true},
                                          {Kind::Play, "Music", "theme", 1, true}}));
}

TEST_F(AudioSourcePlayback, WithoutPlayOnAwakeItWaitsToBeAsked) {
    AudioSource& hop = addSource("Frog", "hop", false);
    EXPECT_TRUE(recorded->events().empty());
    hop.play();
    EXPECT_TRUE(hop.isPlaying());
    hop.stop();
    EXPECT_FALSE(hop.isPlaying());
    EXPECT_EQ(recorded->events(), (Events{{Kind::Play, "Frog", "hop", 1, false}, {Kind::Stop, "Frog", "hop", 1, false}}));
}

TEST_F(AudioSourcePlayback, DestroyingAPlayingSourceStopsIt) {
    addSource("Splash", "splash", true).object().destroy();
    // The stop is looked for only after a frame, so it may come from destroy() itself or from the
    // frame that follows.
    world.frame(0.01);
    ASSERT_EQ(recorded->events().size(), 2u);
    EXPECT_EQ(recorded->events()[1].kind, Kind::Stop);
}

TEST_F(AudioSourcePlayback, ASourceThatCannotPlayIsReportedAndSilent) {
    AudioSource& hidden = addSource("Hidden", "hop", false);
    hidden.object().setActive(false);
    // Capture starts after the first source is set up. The second source logs its line without a
    // call to play(), because playOnAwake tries to start it.
    mw::LogCapture log;
    hidden.play();
    addSource("Silent", "", true);
    EXPECT_TRUE(recorded->events().empty());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "AudioSource on 'Hidden': cannot play 'hop' while inactive or disabled");
    EXPECT_EQ(log.lines()[1], "AudioSource on 'Silent': has no clip to play");
}

TEST_F(AudioSourcePlayback, VolumeIsClampedAndAPlayingClipFollowsIt) {
    struct Case {
        float set;
        float expected;
    };
    // NaN fails every comparison, so a simple range check could let it through; it must end as 0.
    const Case cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    AudioSource& music = addSource("Music", "theme", true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // No case ends at 0.5, so each one is a real change and sends an event. Without this, NaN
        // coming after -1 would go from 0 to 0 and record nothing.
        music.setVolume(0.5f);
        recorded->clearEvents();
        music.setVolume(c.set);
        EXPECT_FLOAT_EQ(music.volume(), c.expected);
        EXPECT_EQ(recorded->events(), (Events{{Kind::Volume, "Music", "theme", c.expected, true}}));
    }

    recorded->clearEvents();
    // The last case left the volume at 0.
    music.setVolume(0);
    EXPECT_TRUE(recorded->events().empty()) << "an unchanged volume is not sent again";
    music.stop();
    recorded->clearEvents();
    music.setVolume(0.75f);
    EXPECT_TRUE(recorded->events().empty()) << "a stopped clip has no volume to follow";
    music.play();
    // The volume set while stopped was kept and goes out with the next play.
    EXPECT_FLOAT_EQ(recorded->events().back().volume, 0.75f);
}

TEST_F(AudioSourcePlayback, AVolumeOutOfRangeFromTheSceneIsReportedAndClampedBeforeItPlays) {
    mw::LogCapture log;
    {
        mw::World::BuildScope scope(world);
        auto& source = world.createObject("Horn").addComponent<AudioSource>();
        source.clip = "horn";
        // Setting the field accepts 2 without an error. The range is enforced when the build scope
        // closes, before the play event goes out with volume 1.
        ASSERT_EQ(source.type().field("volume")->set(source, mw::FieldValue(2.0)), "");
    }
    EXPECT_EQ(recorded->events(), (Events{{Kind::Play, "Horn", "horn", 1, false}}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "AudioSource on 'Horn': volume must be between 0 and 1, got 2; using 1");
}

TEST(AudioSourceSilent, WithTheDefaultBackendNothingEverPlays) {
    mw::World world;
    AudioSource* source = nullptr;
    {
        // The block ends before play() is called, so the source is fully built and has a clip; the
        // silence comes from the backend.
        mw::World::BuildScope scope(world);
        source = &world.createObject("Frog").addComponent<AudioSource>();
        source->clip = "hop";
    }
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
