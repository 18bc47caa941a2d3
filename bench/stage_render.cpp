// A shipped stage in play, rendered: the stage loaded in a 1280x720 window on the offscreen
// driver as a windowed run loads it, run until the playable frog is down and the lanes are
// moving (every frame drawn, as a player's are), then whole frames timed: the window's events,
// the world's frame, the renderer's frame, finished and presented. No sound device is opened:
// the figure is the drawing.
//
//   bench_stage_render --scene NAME [--frames N] [--content DIR]
//       prints {"scene", "frame_stage_render_ms"}: the median of the timed frames
//   bench_stage_render --scene NAME [--frames N] --record DRAWS PNG
//       the same run, writing what the renderer drew in each timed frame (draw_file.h) and the
//       last one's picture, for the bare-GL floor (bench_floor_render) to draw and compare
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawn_frames.h"
#include "game/Registration.h"
#include "platform/app/Application.h"
#include "platform/app/WindowedSession.h"
#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "platform/render/GlRenderer.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr double kFrame = 0.01;   // stages run at 100 frames per second
constexpr double kIntoPlay = 8.0; // as bench_stage_frame: the frog is down and the lanes full

struct Args {
    std::string content = MW_CONTENT_DIR;
    std::string scene;
    int frames = 300;
    std::string draws, picture;
};

[[noreturn]] void usage(const std::string& why) {
    std::fprintf(stderr, "bench_stage_render: %s\n", why.c_str());
    std::exit(2);
}

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        const auto value = [&] {
            if (i + 1 >= argc) usage(key + " needs a value");
            return std::string(argv[++i]);
        };
        if (key == "--content") a.content = value();
        else if (key == "--scene") a.scene = value();
        else if (key == "--frames") a.frames = std::max(1, std::atoi(value().c_str()));
        else if (key == "--record") {
            a.draws = value();
            a.picture = value();
        } else usage("unknown option " + key);
    }
    if (a.scene.empty()) usage("--scene NAME is needed");
    return a;
}

} // namespace

int main(int argc, char** argv) {
    const Args args = parse(argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    mw::Application app;
    game::registerGame(app);
    mw::World& world = app.world();
    mw::FileContent content(args.content);
    world.addContentSource(content);
    mw::installPrefs(world, mw::PrefStore::open(":memory:"));
    std::string error;
    auto session = mw::WindowedSession::open(world, mw::WindowSettings{}, error);
    if (!session) usage("no offscreen window: " + error);
    if (!world.loadSceneNow(args.scene, &error)) usage(args.scene + " does not load: " + error);

    const auto frame = [&] {
        app.handlePlatformInput(session->window().pollEvents());
        world.frame(kFrame);
        session->renderer().render(world);
        session->glRenderer().finish();
    };
    for (int i = 0; i < static_cast<int>(kIntoPlay / kFrame); ++i) {
        frame();
        session->present();
    }
    try {
        std::optional<bench::DrawRecorder> recorder;
        if (!args.draws.empty()) recorder.emplace(args.draws);
        std::vector<double> ms;
        for (int i = 0; i < args.frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            if (recorder) {
                recorder->frame(session->glRenderer().lastFrame());
                if (i + 1 == args.frames && !session->renderer().screenshot(args.picture))
                    usage("cannot write " + args.picture);
            }
            session->present();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (recorder) recorder->close();
        std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
        std::printf("{\"scene\": \"%s\", \"frame_stage_render_ms\": %.4f}\n", args.scene.c_str(), ms[ms.size() / 2]);
    } catch (const std::exception& e) {
        usage(e.what());
    }
    return 0;
}
