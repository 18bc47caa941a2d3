#pragma once
// The marshwick executable: reads the command line, sets up the data folder, the log, the
// preference store and the content, then runs the main loop until the game quits or the
// run's limit is reached.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/AutoPlayer.h"
#include "platform/app/Options.h"
#include "platform/app/Replay.h"
#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "platform/input/Actions.h"
#include "platform/render/Renderer.h"
#include "platform/window/InputEvents.h"

namespace mw {

class WindowedSession;

class Application {
public:
    Application();
    ~Application();

    World& world() { return world_; }
    Actions& actions() { return actions_; }
    // The scene a run starts in unless --scene says otherwise.
    void setFirstScene(std::string name) { firstScene_ = std::move(name); }
    // The player that --autoplay hands the controls to. Without one, --autoplay is refused.
    void setAutoPlayer(std::unique_ptr<AutoPlayer> player) { autoPlayer_ = std::move(player); }

    int run(int argc, const char* const* argv);

    // The window's events of this frame, before the frame runs: to the interface's input.
    void handlePlatformInput(const InputEvents& events);

private:
    int runLoop(const Options& options, const InputScript& input);
    // This frame's input: the window's events (and, in a replay, the recorded ones instead),
    // then the scripted actions due by `frameEndTime`; all of it kept when recording.
    void takeInput(long long frame, const InputScript& input, std::size_t& nextAction, double frameEndTime);
    // The log file and the player's store in `dir`. A folder that can't be made is said once,
    // and the run goes on without storage (everything in memory).
    void setUpDataDir(const std::string& dir);
    // --replay: reads the file and checks it was made on this content; false after saying why.
    bool startReplay(const std::string& path, const std::string& contentDir);
    // --record: writes everything a replay needs to start the run; false after saying why.
    bool startRecording(const std::string& path, const std::string& contentDir, const std::string& scene,
                        std::uint64_t seed, std::map<std::string, std::string> settings);
    bool openDump(const std::string& target);
    void dump();
    // Closes the dump file; false when any write, flush or the close failed.
    bool closeDump();
    std::string dumpFailure() const;

    World world_;
    Actions actions_;
    std::unique_ptr<FileContent> content_;
    std::unique_ptr<Renderer> renderer_;   // headless runs draw nothing
    std::unique_ptr<WindowedSession> session_; // the window and its renderer, when there is one
    std::string firstScene_;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    bool autoplay_ = false; // --autoplay: the player plays this run
    std::FILE* dumpFile_ = nullptr;
    bool dumpToStdout_ = false;
    std::string dumpTarget_;
    std::vector<std::string> watched_;
    std::string dumpError_; // why the dump could not be written; "" while all is well
    std::unique_ptr<ReplayRecorder> recorder_;
    std::optional<Replay> replay_;
    std::string replayDataDir_; // the scratch folder a replay plays in, removed at the end
};

// The settings of a run that change what the game does (platform, services, ads, store host),
// by name; a replay keeps them.
std::map<std::string, std::string> runSettings(const Options& options);

// Where save.db and log.txt live: --data-dir, else $XDG_DATA_HOME/marshwick, else
// ~/.local/share/marshwick.
std::string defaultDataDir();
// The shipped content folder: beside the executable, one folder up (a build folder), or the
// source tree the program was built from.
std::string defaultContentDir();

} // namespace mw
