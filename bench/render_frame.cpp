// One frame of a busy stage at 1280x720 on the offscreen driver: 600 meshes (every
// primitive, one in ten see-through) under a light and 40 interface elements (panels,
// buttons, sliders, labels, two of them changing every frame), against the same scene's
// frame with the null renderer of headless runs. Wall-clock time: the software rasteriser
// draws on threads of its own.
//
//   bench_render_frame --record DRAWS PNG [FRAMES]
// instead writes what the renderer drew in each of FRAMES frames (default 300; draw_file.h)
// and the last one's picture, for the bare-GL floor (bench_floor_render) to draw and compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "drawn_frames.h"
#include "platform/app/EngineComponents.h"
#include "platform/app/WindowedSession.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr int kMeshes = 600, kElements = 40;
const char* const kShapes[] = {"box", "sphere", "cylinder", "cone", "plane"};

// Changes two labels each frame, as a score and a timer do.
class Ticker final : public mw::Behaviour {
public:
    mw::Text* score = nullptr;
    mw::Text* timer = nullptr;
    static void bind(mw::Fields<Ticker>&) {}
    void update() override {
        ++frames_;
        score->text = "Score " + std::to_string(frames_ * 10);
        timer->text = "Time " + std::to_string(frames_ / 100);
    }

private:
    long frames_ = 0;
};

void buildStage(mw::World& world) {
    mw::registerEngineComponents();
    mw::World::BuildScope scope(world);
    mw::SceneObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.setPosition({-12, 18, -20});
    eye.setEulerAngles({35, 30, 0});
    auto& camera = eye.addComponent<mw::Camera>();
    camera.orthographicSize = 12;
    camera.background = {0.6f, 0.8f, 0.9f, 1};
    mw::SceneObject& sun = world.createObject("Sun");
    sun.setEulerAngles({50, -30, 0});
    sun.addComponent<mw::Light>();

    for (int i = 0; i < kMeshes; ++i) {
        mw::SceneObject& o = world.createObject("Mesh" + std::to_string(i));
        o.setPosition({static_cast<float>(i % 30) - 15, 0, static_cast<float>(i / 30) - 10});
        o.setEulerAngles({0, static_cast<float>(i * 7 % 360), 0});
        o.setLocalScale({0.8f, 0.6f + 0.1f * static_cast<float>(i % 5), 0.8f});
        auto& m = o.addComponent<mw::MeshRenderer>();
        m.primitive = kShapes[i % 5];
        m.colour = {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.4f, i % 10 == 0 ? 0.6f : 1.0f};
    }

    mw::Text* labels[2] = {};
    for (int i = 0; i < kElements; ++i) {
        mw::SceneObject& o = world.createObject("Element" + std::to_string(i));
        auto& rect = o.addComponent<mw::UiRect>();
        rect.anchor = "bottomLeft";
        rect.offset = {20.0f + static_cast<float>(i % 8) * 150, 20.0f + static_cast<float>(i / 8) * 130};
        rect.size = {140, 50};
        switch (i % 4) {
        case 0: o.addComponent<mw::Image>().colour = {0.1f, 0.2f, 0.15f, 0.7f}; break;
        case 1: o.addComponent<mw::Button>().colour = {0.95f, 0.6f, 0.2f, 1}; break;
        case 2: o.addComponent<mw::Slider>().setValue(0.4f); break;
        default: {
            auto& t = o.addComponent<mw::Text>();
            t.text = "Label " + std::to_string(i);
            if (i < 8) labels[i / 4] = &t;
        }
        }
    }
    auto& ticker = world.createObject("Ticker").addComponent<Ticker>();
    ticker.score = labels[0];
    ticker.timer = labels[1];
}

void BM_RenderFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    mw::World world;
    world.time().targetFrameRate = 100;
    mw::WindowSettings settings;
    std::string error;
    auto session = mw::WindowedSession::open(world, settings, error);
    if (!session) {
        state.SkipWithError(("no offscreen window: " + error).c_str());
        return;
    }
    buildStage(world);
    world.frame(0.01);
    session->renderer().render(world); // rasterises the labels once
    for (auto _ : state) {
        world.frame(0.01);
        session->renderer().render(world);
        session->glRenderer().finish();
        session->present();
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_NullRendererFrame(benchmark::State& state) {
    mw::World world;
    world.time().targetFrameRate = 100;
    mw::NullRenderer renderer;
    buildStage(world);
    world.frame(0.01);
    for (auto _ : state) {
        world.frame(0.01);
        renderer.render(world);
    }
}
BENCHMARK(BM_NullRendererFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The frames BM_RenderFrame times, recorded for the floor.
int record(const char* draws, const char* picture, int frames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    mw::World world;
    world.time().targetFrameRate = 100;
    std::string error;
    auto session = mw::WindowedSession::open(world, mw::WindowSettings{}, error);
    if (!session) {
        std::fprintf(stderr, "bench_render_frame: no offscreen window: %s\n", error.c_str());
        return 1;
    }
    buildStage(world);
    world.frame(0.01);
    session->renderer().render(world);
    try {
        bench::DrawRecorder recorder(draws);
        for (int i = 0; i < frames; ++i) {
            world.frame(0.01);
            session->renderer().render(world);
            recorder.frame(session->glRenderer().lastFrame());
            if (i + 1 == frames && !session->renderer().screenshot(picture)) return 1;
            session->present();
        }
        recorder.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_render_frame: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--record") == 0)
        return record(argv[2], argv[3], argc > 4 ? std::max(1, std::atoi(argv[4])) : 300);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
