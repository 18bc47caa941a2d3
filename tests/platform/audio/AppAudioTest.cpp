// Which backend the application plays through: none in a headless run, the mixer in a
// windowed one (on SDL's dummy audio driver and offscreen window here, so it runs on a server).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlMixerBackend.h"
#include "support/TempDir.h"

namespace {

struct AudioRun {
    bool headless;
    bool mixer; // the world ends up with the SDL_mixer backend
};

TEST(ApplicationAudio, HeadlessRunsStaySilentAndWindowedRunsGetTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1); // the window needs no display either
    for (const AudioRun run : {AudioRun{true, false}, AudioRun{false, true}}) {
        SCOPED_TRACE(run.headless ? "headless" : "windowed");
        mwtest::TempDir data;
        mw::Application app;
        mw::AudioSource* music = nullptr;
        app.world().codeContent().addScene("Quiet", [&music](mw::World& w) {
            music = &w.createObject("Music").addComponent<mw::AudioSource>();
            music->clip = "musicMenu";
            music->loop = true;
        });
        app.setFirstScene("Quiet");
        std::vector<const char*> args = {"marshwick", "--frames", "1", "--data-dir", data.path().c_str()};
        if (run.headless) args.push_back("--headless");
        ASSERT_EQ(app.run(static_cast<int>(args.size()), args.data()), 0);

        mw::AudioBackend& backend = app.world().subsystem<mw::Audio>().backend();
        EXPECT_EQ(dynamic_cast<mw::SdlMixerBackend*>(&backend) != nullptr, run.mixer);
        EXPECT_EQ(dynamic_cast<mw::NullAudioBackend*>(&backend) != nullptr, !run.mixer);
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->isPlaying(), run.mixer) << "the first scene's music starts with it, when there is sound";
    }
}

} // namespace
