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

#include "platform/app/CheckContent.h"
#include "platform/app/EngineComponents.h"
#include "platform/app/LiveContent.h"
#include "platform/app/Platform.h"
#include "platform/app/ScreenshotSchedule.h"
#include "platform/app/StateDump.h"
#include "platform/app/WindowedSession.h"
#include "platform/audio/Audio.h"
#include "platform/audio/OpenAudioBackend.h"
#include "platform/content/ContentHash.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"
#include "platform/core/Random.h"
#include "platform/input/InputScript.h"
#include "platform/input/UiActions.h"
#include "platform/input/UiInput.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/storage/Preferences.h"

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

std::map<std::string, std::string> runSettings(const Options& options) {
    std::map<std::string, std::string> settings;
    if (!options.platform.empty()) settings["platform"] = options.platform;
    if (!options.storeHost.empty()) settings["store-host"] = options.storeHost;
    if (options.servicesOffline) settings["services"] = "offline";
    if (options.adsNoFill) settings["ads"] = "no-fill";
    return settings;
}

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
    if (!replayDataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(replayDataDir_, ec);
    }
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
    // A base.json that can't be used leaves the folder on its own, with one line saying why.
    std::string baseError;
    baseFolder(contentDir, baseError);
    if (!baseError.empty()) std::cerr << "marshwick: " << printable(baseError) << "; only the folder's own files are used\n";

    if (!options.replayFile.empty() && !startReplay(options.replayFile, contentDir)) return 2;

    InputScript input;
    if (!options.inputFile.empty()) {
        input = loadInputScript(options.inputFile);
        if (!input.error.empty()) {
            std::cerr << "marshwick: " << input.error << "\n";
            return 2;
        }
    }
    if (options.autoplay && !autoPlayer_) {
        std::cerr << "marshwick: --autoplay needs a player, and this build has none\n";
        return 2;
    }
    autoplay_ = options.autoplay;
    const std::string scene = replay_ ? replay_->scene : options.scene.empty() ? firstScene_ : options.scene;
    if (!world_.hasScene(scene)) {
        std::cerr << "marshwick: unknown scene '" << printable(scene)
                  << "' (known scenes: " << printable(joinNames(world_.sceneNames())) << ")\n";
        return 2;
    }
    watched_ = options.watch;
    if (!options.dumpState.empty() && !openDump(options.dumpState)) {
        std::cerr << dumpFailure() << "\n";
        return 2;
    }

    setUpDataDir(replay_ ? replayDataDir_ : options.dataDir.empty() ? defaultDataDir() : options.dataDir);
    if (replay_)
        for (const PrefStore::Entry& e : replay_->prefs)
            e.isFloat ? prefs(world_).setFloat(e.key, e.floatValue) : prefs(world_).setInt(e.key, e.intValue);
    const std::uint64_t seed = replay_ ? replay_->seed : options.seed.value_or(Random::kDefaultSeed);
    world_.random().setSeed(seed);
    // The settings that change what the game does come from the replay when there is one, so it
    // plays as the recorded run did.
    std::map<std::string, std::string> settings = replay_ ? replay_->settings : runSettings(options);
    // Sound before the first scene, so its music starts with it; headless runs stay silent.
    if (!options.headless) world_.subsystem<Audio>().setBackend(openAudioBackend(contentDir + "/sounds"));
    if (!settings["platform"].empty()) Platform::of(world_).setPlatformName(settings["platform"]);
    if (!settings["store-host"].empty()) Platform::of(world_).setStoreHost(settings["store-host"]);
    LocalGameServices::of(world_).setOnline(settings["services"] != "offline");
    LocalAdvertising::of(world_).setFill(settings["ads"] != "no-fill");

    // The window before the first scene, so the scene lays its interface out for the real
    // screen size.
    if (!options.headless) {
        std::string windowError;
        WindowSettings window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        session_ = WindowedSession::open(world_, window, windowError);
        if (!session_) {
            logLine("window: " + windowError);
            return 1;
        }
    }

    // A replay lays its interface out for the screen it was recorded on.
    if (replay_) world_.setScreenSize(replay_->screenWidth, replay_->screenHeight);
    if (!options.recordFile.empty() && !startRecording(options.recordFile, contentDir, scene, seed, runSettings(options)))
        return 2;

    std::string error;
    if (!world_.loadSceneNow(scene, &error)) {
        std::cerr << "marshwick: scene '" << printable(scene) << "' could not be loaded: " << error << "\n";
        return 1;
    }
    return runLoop(options, input);
}

bool Application::startReplay(const std::string& path, const std::string& contentDir) {
    Replay replay;
    std::string error;
    if (!loadReplay(path, replay, error)) {
        std::cerr << "marshwick: " << error << "\n";
        return false;
    }
    const std::string hash = contentHash(contentDir, error);
    if (hash.empty()) {
        std::cerr << "marshwick: " << printable(error) << "\n";
        return false;
    }
    if (hash != replay.contentHash) {
        std::cerr << "marshwick: the replay '" << printable(path) << "' was recorded on other content (" << printable(replay.contentHash)
                  << ", this content is " << hash << "); play it with the content it was made with (--content DIR)\n";
        return false;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "marshwick-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "marshwick: cannot make a folder to play the replay in: " << std::strerror(errno) << "\n";
        return false;
    }
    replayDataDir_ = pattern;
    replay_ = std::move(replay);
    return true;
}

bool Application::startRecording(const std::string& path, const std::string& contentDir, const std::string& scene,
                                 std::uint64_t seed, std::map<std::string, std::string> settings) {
    Replay header;
    std::string error;
    header.contentHash = contentHash(contentDir, error);
    if (header.contentHash.empty()) {
        std::cerr << "marshwick: " << printable(error) << "\n";
        return false;
    }
    header.seed = seed;
    header.scene = scene;
    header.settings = std::move(settings);
    header.screenWidth = world_.screenWidth();
    header.screenHeight = world_.screenHeight();
    header.prefs = prefs(world_).entries();
    recorder_ = std::make_unique<ReplayRecorder>();
    if (!recorder_->start(path, header)) {
        std::cerr << "marshwick: cannot write the replay to '" << printable(path) << "': " << recorder_->error() << "\n";
        return false;
    }
    return true;
}

void Application::setUpDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        // The run goes on without storage: settings and scores live in memory until it ends.
        logLine("data folder '" + dir + "' cannot be made (" + ec.message() + "); nothing will be saved this run");
        LocalGameServices::of(world_).openScores(":memory:");
        return;
    }
    if (!deviceLog().openFile(dir + "/log.txt")) logLine("cannot write the log file in '" + dir + "'");
    installPrefs(world_, PrefStore::open(dir + "/save.db"));
    // The local leaderboard shares the file, and its fate: in memory when the store is.
    LocalGameServices::of(world_).openScores(prefs(world_).inMemoryFallback() ? ":memory:" : dir + "/save.db");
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
    const std::string line = stateDumpLine(world_, watched_) + "\n";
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

// Input is the frame's first phase: the window's events, then every scripted action due by
// the end of this frame. A replay gives the recorded events and actions instead; its window
// only listens for being closed.
void Application::takeInput(long long frame, const InputScript& input, std::size_t& nextAction, double frameEndTime) {
    if (replay_) {
        if (session_)
            for (const InputEvent& event : session_->window().pollEvents())
                if (event.type == InputEvent::Type::Quit) Platform::of(world_).quit();
        const ReplayFrame& recorded = replay_->frames[static_cast<std::size_t>(frame)];
        handlePlatformInput(recorded.events);
        for (const InputAction& action : recorded.actions) actions_.dispatch(action);
        return;
    }
    if (session_) {
        const InputEvents events = session_->window().pollEvents();
        if (recorder_)
            for (const InputEvent& event : events) recorder_->event(frame, event);
        handlePlatformInput(events);
    }
    while (nextAction < input.actions.size() && input.actions[nextAction].at <= frameEndTime + Time::kEpsilon) {
        if (recorder_) recorder_->action(frame, input.actions[nextAction]);
        actions_.dispatch(input.actions[nextAction++]);
    }
    // Then the player bot's, recorded like the rest so that a replay needs no bot.
    if (autoplay_)
        for (const InputAction& action : autoPlayer_->play(world_)) {
            if (recorder_) recorder_->action(frame, action);
            actions_.dispatch(action);
        }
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
            if (replay_ && frames < static_cast<long long>(replay_->frames.size()))
                delta = replay_->frames[static_cast<std::size_t>(frames)].delta;
            // The first frame is drawn at once, a frame's length of game time in: there is no
            // frame before it to keep pace with, and a player would only wait for nothing.
            if (frames > 0) {
                const auto frameEnd = last + std::chrono::duration<double>(delta);
                std::this_thread::sleep_until(frameEnd);
                const auto now = std::chrono::steady_clock::now();
                delta = std::min(kMaxFrameDelta, std::chrono::duration<double>(now - last).count());
                last = now;
            } else {
                last = std::chrono::steady_clock::now();
            }
        }

        if (replay_) {
            if (frames >= static_cast<long long>(replay_->frames.size())) break;
            delta = replay_->frames[static_cast<std::size_t>(frames)].delta;
        }
        takeInput(frames, input, nextAction, t.timeSinceLaunch + delta);
        if (recorder_) recorder_->frame(frames, delta);
        if (live && std::chrono::steady_clock::now() - lastLook >= std::chrono::duration<double>(kLiveContentSeconds)) {
            lastLook = std::chrono::steady_clock::now();
            live->poll();
        }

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
        // The first frame is shown: the sounds not played yet can be made in the background
        // now, no longer taking the processor from the start, and the game controllers looked
        // for (the pads found come with the next frame's events).
        if (frames == 1) {
            world_.subsystem<Audio>().startBackgroundWork();
            if (session_) session_->window().startControllers();
        }
    }
    if (recorder_ && !recorder_->finish()) {
        std::cerr << "marshwick: cannot write the replay to '" << printable(options.recordFile)
                  << "': " << recorder_->error() << "\n";
        return 2;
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
