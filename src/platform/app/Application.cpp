#include "platform/app/Application.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <iostream>
#include <thread>

#include "platform/app/EngineComponents.h"
#include "platform/app/InputScript.h"
#include "platform/app/LiveContent.h"
#include "platform/app/Platform.h"
#include "platform/app/ScreenshotSchedule.h"
#include "platform/app/WindowedSession.h"
#include "platform/content/CheckContent.h"
#include "platform/app/StateDump.h"
#include "platform/audio/Audio.h"
#include "platform/audio/OpenAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/UiActions.h"
#include "platform/ui/UiInput.h"

namespace mw {

namespace {
// A windowed frame that took longer than this (a debugger stop, a dragged window) counts as
// this long, so the game never leaps ahead.
constexpr double kMaxFrameDelta = 1.0 / 3.0;
// How often --live-content looks at the files, in real time.
constexpr double kLiveContentSeconds = 0.25;

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}
} // namespace

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/marshwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/marshwick";
    return ".marshwick";
}

std::string defaultContentDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        // Beside the binary (a build folder), one up (the source tree) or in the installed
        // data folder (bin/../share/marshwick).
        for (const fs::path& dir : {exe.parent_path() / "content", exe.parent_path().parent_path() / "content",
                                    exe.parent_path().parent_path() / "share/marshwick/content"})
            if (fs::is_directory(dir / "scenes", ec)) return dir.string();
#ifdef MW_CONTENT_DIR
    return MW_CONTENT_DIR;
#else
    return "content";
#endif
}

Application::Application() : renderer_(std::make_unique<NullRenderer>()) {
    registerEngineComponents();
    registerUiActions(actions_, world_);
}

// --- interface input: the window's events go to the interface toolkit ---
void Application::handlePlatformInput(const InputEvents& events) {
    UiInput::of(world_).handle(events, actions_);
    for (const InputEvent& event : events)
        if (event.type == InputEvent::Type::Quit) Platform::of(world_).quit();
}

Application::~Application() {
    closeDump();
    deviceLog().closeFile();
}

int Application::run(int argc, const char* const* argv) {
    ParsedOptions parsed = parseOptions(argc, argv);
    if (parsed.exitCode) {
        (*parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << std::flush;
        return *parsed.exitCode;
    }
    const Options& options = parsed.options;
    const std::string contentDir = options.contentDir.empty() ? defaultContentDir() : options.contentDir;
    if (options.checkContent)
        return checkContent(options.checkContent->empty() ? contentDir : *options.checkContent, std::cout);
    content_ = std::make_unique<FileContent>(contentDir);
    world_.addContentSource(*content_);

    InputScript input;
    if (!options.inputFile.empty()) {
        input = loadInputScript(options.inputFile);
        if (!input.error.empty()) {
            std::cerr << "marshwick: " << input.error << "\n";
            return 2;
        }
    }
    const std::string scene = options.scene.empty() ? firstScene_ : options.scene;
    if (!world_.hasScene(scene)) {
        std::cerr << "marshwick: unknown scene '" << printable(scene)
                  << "' (known scenes: " << printable(joinNames(world_.sceneNames())) << ")\n";
        return 2;
    }
    if (!options.dumpState.empty() && !openDump(options.dumpState)) {
        std::cerr << dumpFailure() << "\n";
        return 2;
    }

    setUpDataDir(options);
    if (options.seed) world_.random().setSeed(*options.seed);
    // Sound before the first scene, so its music starts with it; headless runs stay silent.
    if (!options.headless) world_.subsystem<Audio>().setBackend(openAudioBackend(contentDir + "/sounds"));
    if (!options.platform.empty()) Platform::of(world_).setPlatformName(options.platform);

    // The window before the first scene, so the scene lays its interface out for the real
    // screen size.
    if (!options.headless) {
        std::string windowError;
        session_ = WindowedSession::open(world_, WindowSettings{}, windowError);
        if (!session_) {
            logLine("window: " + windowError);
            return 1;
        }
    }

    std::string error;
    if (!world_.loadSceneNow(scene, &error)) {
        std::cerr << "marshwick: scene '" << printable(scene) << "' could not be loaded: " << error << "\n";
        return 1;
    }
    return runLoop(options, input);
}

bool Application::setUpDataDir(const Options& options) {
    const std::string dir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        logLine("data folder '" + dir + "' cannot be made (" + ec.message() + "); nothing will be saved this run");
        return false;
    }
    if (!deviceLog().openFile(dir + "/log.txt")) logLine("cannot write the log file in '" + dir + "'");
    world_.setPrefs(PrefStore::open(dir + "/save.db"));
    return true;
}

bool Application::openDump(const std::string& target) {
    dumpTarget_ = target;
    if (target == "-") {
        dumpToStdout_ = true;
        return true;
    }
    dumpFile_ = std::fopen(target.c_str(), "w");
    if (!dumpFile_) dumpError_ = std::strerror(errno);
    return dumpFile_ != nullptr;
}

// A full disk shows only in the write's or the flush's result, so both are checked: a dump
// that was not written must not pass for a good run.
void Application::dump() {
    if ((!dumpToStdout_ && !dumpFile_) || !dumpError_.empty()) return;
    const std::string line = stateDumpLine(world_) + "\n";
    std::FILE* out = dumpToStdout_ ? stdout : dumpFile_;
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fflush(out) != 0)
        dumpError_ = std::strerror(errno);
}

bool Application::closeDump() {
    if (dumpFile_) {
        if (std::fclose(dumpFile_) != 0 && dumpError_.empty()) dumpError_ = std::strerror(errno);
        dumpFile_ = nullptr;
    }
    return dumpError_.empty();
}

std::string Application::dumpFailure() const {
    return "marshwick: cannot write the state dump to '" + printable(dumpTarget_) + "': " + dumpError_;
}

int Application::runLoop(const Options& options, const InputScript& input) {
    ScreenshotSchedule screenshots(options.screenshots);
    std::vector<double> dumpAt = options.dumpAt;
    std::sort(dumpAt.begin(), dumpAt.end());
    std::size_t nextDump = 0, nextAction = 0;
    auto last = std::chrono::steady_clock::now();
    long long frames = 0;
    std::optional<LiveContent> live;
    if (options.liveContent) live.emplace(world_, *content_);
    auto lastLook = last;

    while (!world_.quitRequested()) {
        const Time& t = world_.time();
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && t.timeSinceLaunch + Time::kEpsilon >= *options.seconds) break;

        double delta = 1.0 / std::max(1, t.targetFrameRate);
        if (!options.headless) {
            const auto frameEnd = last + std::chrono::duration<double>(delta);
            std::this_thread::sleep_until(frameEnd);
            const auto now = std::chrono::steady_clock::now();
            delta = std::min(kMaxFrameDelta, std::chrono::duration<double>(now - last).count());
            last = now;
        }

        // Input is the frame's first phase: the window's events, then every scripted action
        // due by the end of this frame.
        if (session_) handlePlatformInput(session_->window().pollEvents());
        if (live && std::chrono::steady_clock::now() - lastLook >= std::chrono::duration<double>(kLiveContentSeconds)) {
            lastLook = std::chrono::steady_clock::now();
            live->poll();
        }
        const double frameEndTime = t.timeSinceLaunch + delta;
        while (nextAction < input.actions.size() && input.actions[nextAction].at <= frameEndTime + Time::kEpsilon)
            actions_.dispatch(input.actions[nextAction++]);

        world_.frame(delta);
        Renderer& renderer = session_ ? session_->renderer() : *renderer_;
        renderer.render(world_);
        screenshots.takeDue(world_.time().timeSinceLaunch, renderer);
        if (session_) session_->present();
        ++frames;

        while (nextDump < dumpAt.size() && world_.time().timeSinceLaunch + Time::kEpsilon >= dumpAt[nextDump]) {
            dump();
            ++nextDump;
        }
        // The dump is what the run was for; there is no point going on without it.
        if (!dumpError_.empty()) break;
    }
    const int screenshotsExit = screenshots.finish(world_.time().timeSinceLaunch);
    dump();
    if (!closeDump()) {
        std::cerr << dumpFailure() << "\n";
        return 2;
    }
    return screenshotsExit;
}

} // namespace mw
