#pragma once
// The command line of the marshwick executable.
#include <optional>
#include <string>
#include <vector>

namespace mw {

// --screenshot T:FILE: the first frame drawn at or after T seconds since launch, as a PNG.
struct ScreenshotRequest {
    double at = 0;
    std::string path;
};

struct Options {
    bool headless = false;
    std::string contentDir;              // "" = the shipped content folder
    std::string scene;                   // "" = the game's first scene
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<unsigned long long> seed;
    std::string dataDir;                 // "" = $XDG_DATA_HOME/marshwick
    std::string inputFile;
    std::string dumpState;               // "-" = stdout
    std::vector<double> dumpAt;
    std::vector<std::string> watch;      // objects whose poses each dump lists, by name or path
    std::vector<ScreenshotRequest> screenshots; // in the order given
    // --check-content [DIR]: check the content folder and exit instead of running.
    std::optional<std::string> checkContent;
    bool autoplay = false;               // the game's player bot plays
    std::string platform;                // "" = Linux; --platform makes a run act as another
    bool liveContent = false;            // reload the running scene when one of its files is saved
    std::string recordFile;              // --record: keep this run as a replay
    std::string replayFile;              // --replay: play a kept run again
    bool servicesOffline = false;        // --services offline: sign-in and score posts fail
    bool adsNoFill = false;              // --ads no-fill: every ad load fails
    std::string storeHost;               // "" = the app store's usual web host
    int windowWidth = 1280, windowHeight = 720; // --window-size WxH: a phone's shape, say
};

struct ParsedOptions {
    Options options;
    // Set when the run should end now: 0 after --help/--version, 2 for bad arguments.
    std::optional<int> exitCode;
    std::string message; // what to print (to stdout for 0, stderr for 2)
};

ParsedOptions parseOptions(int argc, const char* const* argv);

} // namespace mw
