// The channel table between the game's thread and the mixer's: an end reported from the
// audio thread frees a channel only when the game's thread next looks.
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerChannels.h"
#include "platform/core/World.h"

namespace {

class MixerChannelsTest : public ::testing::Test {
protected:
    mw::AudioSource& source(const char* name) {
        mw::World::BuildScope scope(world);
        auto& s = world.createObject(name).addComponent<mw::AudioSource>();
        s.playOnAwake = false;
        return s;
    }
    mw::World world;
    mw::MixerChannels channels{2};
};

TEST_F(MixerChannelsTest, AnEndReportedFromAnotherThreadFreesTheChannelAtTheNextReap) {
    mw::AudioSource& hop = source("Frog");
    const int channel = channels.freeChannel();
    channels.assign(channel, hop);
    EXPECT_EQ(channels.channelOf(hop), channel);

    std::thread audio([&] { channels.markFinished(channel); });
    audio.join();
    EXPECT_EQ(channels.channelOf(hop), -1) << "an ended sound no longer counts as playing";
    EXPECT_NE(channels.freeChannel(), channel) << "but its channel is only freed by the game's thread";
    channels.reap();
    EXPECT_EQ(channels.freeChannel(), channel);
}

TEST_F(MixerChannelsTest, ReleasingAHaltedChannelForgetsTheEndTheHaltReported) {
    mw::AudioSource& first = source("First");
    mw::AudioSource& second = source("Second");
    channels.assign(0, first);
    channels.markFinished(0); // what halting the channel reports, on the game's own thread
    channels.release(0);
    channels.assign(0, second);
    channels.reap();
    EXPECT_EQ(channels.channelOf(second), 0) << "the old halt must not end the new sound";
}

TEST_F(MixerChannelsTest, WhenEveryChannelIsBusyThereIsNoFreeOne) {
    channels.assign(0, source("A"));
    channels.assign(1, source("B"));
    EXPECT_EQ(channels.freeChannel(), -1);
    channels.markFinished(5); // out of range: ignored, not a crash
    channels.markFinished(-1);
    channels.reap();
    EXPECT_EQ(channels.freeChannel(), -1);
}

} // namespace
