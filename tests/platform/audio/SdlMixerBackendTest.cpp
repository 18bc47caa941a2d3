// The SDL_mixer backend on SDL's dummy audio driver (a real device that discards what it
// plays, so this runs on servers and CI), and the fall-back to silence without a device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/app/EngineComponents.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

// Drives real audio sources in a world through the mixer backend and checks channel use, volume,
// log lines and clean-up. The fixture opens the device and hands the backend to the world's audio
// subsystem, keeping a plain pointer for questions the sources cannot answer. The last two tests
// go through the factory instead, once with an unusable driver and once with the dummy one. The
// driver is chosen by an environment variable, so it must be set before a device is opened.
const char* const kSounds = MW_SOURCE_DIR "/content/sounds";

class SdlMixer : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents(); // so log lines name sources as scenes do
        // SDL reads this when its audio starts, so it has to come before open. The final 1
        // replaces a value already set, including one left by another test in the same process.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto opened = mw::SdlMixerBackend::open(kSounds, error);
        ASSERT_TRUE(opened) << error;
        // The pointer is taken before the move, which leaves opened empty. The audio subsystem
        // then owns the backend, and mixer is valid only as long as it keeps it.
        mixer = opened.get();
        world.subsystem<mw::Audio>().setBackend(std::move(opened));
    }

    // Makes a source that stays quiet until the test calls play(), since playOnAwake is switched
    // off.
    mw::AudioSource& addSource(const char* name, const char* clip, bool loop, float volume = 1) {
        mw::World::BuildScope scope(world);
        auto& s = world.createObject(name).addComponent<mw::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        s.playOnAwake = false;
        s.setVolume(volume);
        return s;
    }

    mw::World world;
    mw::SdlMixerBackend* mixer = nullptr;
};

TEST_F(SdlMixer, OpensTheDeviceWithEveryShippedSound) {
    EXPECT_GT(mixer->sampleRate(), 0);
    for (const char* clip : {"hop", "splash", "goalJingle4", "musicStage"}) EXPECT_TRUE(mixer->hasClip(clip)) << clip;
}

TEST_F(SdlMixer, PlaysAtTheSourcesVolumeFollowsItAndStops) {
    mw::AudioSource& music = addSource("Music", "musicTitle", true, 0.5f);
    music.play();
    EXPECT_TRUE(music.isPlaying());
    // The mixer's scale runs from 0 to 128, so 0.5 becomes 64 and 0.25 becomes 32. The later
    // changes must reach the channel while the sound is playing.
    EXPECT_EQ(mixer->channelVolume(music), 64);
    music.setVolume(0.25f);
    EXPECT_EQ(mixer->channelVolume(music), 32);
    music.setVolume(1);
    EXPECT_EQ(mixer->channelVolume(music), 128);

    music.play(); // from the top again, still on one channel
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    // A source that holds no channel reports -1, which cannot be mistaken for volume 0.
    EXPECT_EQ(mixer->channelVolume(music), -1);
}

TEST_F(SdlMixer, HidingOrDestroyingASourceStopsItsSound) {
    mw::AudioSource& horn = addSource("Car", "horn2", true);
    horn.play();
    horn.object().setActive(false);
    EXPECT_FALSE(mixer->isPlaying(horn));

    mw::AudioSource& hiss = addSource("Snake", "hiss", true);
    hiss.play();
    ASSERT_TRUE(hiss.isPlaying());
    hiss.object().destroy();
    world.frame(0.01);
    // Every channel is free again: as many sounds as there are channels all play.
    std::vector<mw::AudioSource*> many;
    // Filling every channel exposes a leak: if the horn or the hiss still held one, the last tick
    // would find no room. The ticks loop so that none ends early and frees a channel for another.
    for (int i = 0; i < mw::SdlMixerBackend::kChannels; ++i) {
        many.push_back(&addSource("Tick", "tick", true));
        many.back()->play();
    }
    for (const auto* s : many) EXPECT_TRUE(s->isPlaying());
}

TEST_F(SdlMixer, SoundsBeyondTheChannelsAreDroppedWithOneLine) {
    // Looping keeps all channels occupied; a short one-shot could end before the extra sound is
    // tried.
    for (int i = 0; i < mw::SdlMixerBackend::kChannels; ++i) addSource("Busy", "tick", true).play();
    mw::LogCapture log;
    mw::AudioSource& extra = addSource("Extra", "hop", false);
    extra.play();
    // The second attempt is dropped too, but must not add a second log line.
    extra.play();
    EXPECT_FALSE(extra.isPlaying());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("mixer channels are busy"), std::string::npos) << log.lines()[0];
}

TEST_F(SdlMixer, AnUnknownClipIsLoggedOnceAndStaysSilent) {
    mw::LogCapture log;
    // The misspelt name is deliberate. Two sources ask for it three times in all, and the single
    // line names the first to ask, so the report is kept per clip name and not per source.
    mw::AudioSource& a = addSource("Car", "hron", false);
    mw::AudioSource& b = addSource("Truck", "hron", false);
    a.play();
    b.play();
    a.play();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "sounds: there is no sound named \"hron\" (AudioSource on 'Car' asked for it); it stays silent");
}

TEST_F(SdlMixer, AOneShotEndsOnItsOwnAndGivesBackItsChannel) {
    mw::AudioSource& tick = addSource("Clock", "tick", false);
    tick.play();
    // The mixer reports the end from its own thread; the wait only guards against a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop ends on either condition, so the check after it is what tells a finished sound from
    // a timeout.
    while (tick.isPlaying() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(tick.isPlaying());
    tick.object().destroy(); // gone after its sound ended: the backend must not keep it
    world.frame(0.01);
    for (int i = 0; i < mw::SdlMixerBackend::kChannels; ++i) {
        mw::AudioSource& s = addSource("Loop", "hiss", true);
        s.play();
        EXPECT_TRUE(s.isPlaying()) << i;
    }
}

TEST_F(SdlMixer, OnlyOneMixerIsOpenAtATime) {
    std::string error;
    // The fixture already holds the device, so a second open must fail with a message and leave
    // the first mixer alone.
    EXPECT_FALSE(mw::SdlMixerBackend::open(kSounds, error));
    EXPECT_EQ(error, "the audio device is already open");
}

TEST(AudioDevice, WithoutADeviceTheGamePlaysSilentlyAfterOneLine) {
    // SDL has no driver of this name, so opening the device fails on any machine.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    mw::LogCapture log;
    auto backend = mw::openAudioBackend(kSounds);
    ASSERT_TRUE(backend);
    // The factory still returns a backend, just not the mixer one, so callers need no null check
    // for this case.
    EXPECT_EQ(dynamic_cast<mw::SdlMixerBackend*>(backend.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("audio: no audio device (", 0), 0u) << log.lines()[0];
    EXPECT_TRUE(log.lines()[0].ends_with("; the game plays without sound")) << log.lines()[0];

    mw::World world;
    world.subsystem<mw::Audio>().setBackend(std::move(backend));
    mw::AudioSource* source = nullptr;
    {
        mw::World::BuildScope scope(world);
        // playOnAwake keeps its default here and nothing calls play(), so this covers a source
        // starting by itself on the silent backend.
        source = &world.createObject("Frog").addComponent<mw::AudioSource>();
        source->clip = "hop";
    }
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioDevice, WithTheDummyDriverTheFactoryGivesTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mw::LogCapture log;
    auto backend = mw::openAudioBackend(kSounds);
    EXPECT_NE(dynamic_cast<mw::SdlMixerBackend*>(backend.get()), nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

} // namespace
