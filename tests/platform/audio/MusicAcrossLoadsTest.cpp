// Music is a looping audio source on an object kept across scene loads: it must play on
// through every load without being stopped or started again.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/World.h"

namespace {

using Kind = mw::AudioEvent::Kind;

class MusicAcrossLoads : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<mw::RecordingAudioBackend>();
        recorded = backend.get();
        world.subsystem<mw::Audio>().setBackend(std::move(backend));
        // The title scene starts the music unless it is already playing, and keeps it; each
        // scene also has a looping ambience of its own, which must stop when its scene goes.
        world.codeContent().addScene("Title", [](mw::World& w) {
            addAmbience(w, "TitleWind");
            if (w.findWithTag("GameMusic")) return;
            mw::SceneObject& music = w.createObject("Music");
            music.setTag("GameMusic");
            auto& source = music.addComponent<mw::AudioSource>();
            source.clip = "musicTitle";
            source.loop = true;
            music.keepAcrossLoads();
        });
        world.codeContent().addScene("Stage", [](mw::World& w) { addAmbience(w, "River"); });
    }

    static void addAmbience(mw::World& w, const char* name) {
        auto& source = w.createObject(name).addComponent<mw::AudioSource>();
        source.clip = "hiss";
        source.loop = true;
    }

    std::size_t eventsFor(const std::string& object) const {
        std::size_t n = 0;
        for (const auto& e : recorded->events()) n += e.object == object;
        return n;
    }

    mw::World world;
    mw::RecordingAudioBackend* recorded = nullptr;
};

TEST_F(MusicAcrossLoads, AKeptLoopingSourcePlaysOnThroughEveryKindOfLoad) {
    ASSERT_TRUE(world.loadSceneNow("Title"));
    mw::SceneObject* music = world.findWithTag("GameMusic");
    ASSERT_NE(music, nullptr);
    const mw::ObjectRef musicRef(*music);
    mw::AudioSource* source = music->getComponent<mw::AudioSource>();
    ASSERT_TRUE(source->isPlaying());
    ASSERT_EQ(eventsFor("Music"), 1u);

    ASSERT_TRUE(world.loadSceneNow("Stage"));
    ASSERT_TRUE(world.loadScene("Title"));
    world.frame(0.02);
    ASSERT_TRUE(world.loadScene("Stage"));
    world.frame(0.02);

    EXPECT_TRUE(musicRef) << "the music object outlived the loads";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(eventsFor("Music"), 1u) << "neither stopped nor restarted";
    EXPECT_EQ(recorded->events().front().kind, Kind::Play);
    EXPECT_TRUE(recorded->events().front().loop);

    // The scenes' own loops went with their scenes.
    EXPECT_EQ(eventsFor("TitleWind"), 4u); // played, stopped, played again on return, stopped
    EXPECT_EQ(eventsFor("River"), 3u);
    EXPECT_EQ(recorded->events().back().kind, Kind::Play);
    EXPECT_EQ(recorded->events().back().object, "River");
}

} // namespace
