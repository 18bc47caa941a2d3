#include "platform/app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

#ifndef MW_VERSION
#define MW_VERSION "0.0.0"
#endif

namespace mw {

namespace {

// "T:FILE", split at the first colon so a file name may hold colons of its own.
std::optional<ScreenshotRequest> parseScreenshot(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    ScreenshotRequest request;
    const char* first = text.data();
    const char* last = first + colon;
    const auto [end, ec] = std::from_chars(first, last, request.at);
    if (ec != std::errc() || end != last || !std::isfinite(request.at) || request.at < 0) return std::nullopt;
    request.path = text.substr(colon + 1);
    return request;
}

} // namespace

namespace {
// CLI11's own range check prints the largest double in full; this says it plainly.
const CLI::Validator kNotNegative(
    [](std::string& text) {
        try {
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            if (used == text.size() && value >= 0) return std::string();
        } catch (...) {
        }
        return "expected a number of 0 or more, got '" + text + "'";
    },
    "NUMBER >= 0");
} // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;

    CLI::App cli{"Marshwick: hop the frog across roads and a river to fill the goal slots.", "marshwick"};
    cli.set_version_flag("--version", std::string("marshwick ") + MW_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window or audio device");
    cli.add_option("--content", o.contentDir, "Load scenes and templates from this folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
    auto* seconds = cli.add_option("--seconds", o.seconds, "Stop after this many seconds since launch")
                        ->check(kNotNegative);
    auto* frames = cli.add_option("--frames", o.frames, "Stop after this many frames")->check(kNotNegative);
    seconds->excludes(frames);
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--data-dir", o.dataDir, "Folder of save.db and log.txt");
    cli.add_option("--input", o.inputFile, "Timed input actions, one 'T ACTION' per line");
    cli.add_option("--dump-state", o.dumpState, "Write the game state as JSON lines to FILE (- for stdout)");
    cli.add_option("--dump-at", o.dumpAt, "Also dump at this time since launch (repeatable)")
        ->check(kNotNegative)
        ->allow_extra_args(false);

    cli.add_option("--platform", o.platform, "Act as the game does on this platform (default Linux), e.g. iOS")
        ->check([](const std::string& name) {
            return name.empty() ? std::string("a platform name can't be empty") : std::string();
        });

    std::vector<std::string> screenshots;
    cli.add_option("--screenshot", screenshots, "Save the frame drawn at T seconds since launch as a PNG (repeatable)")
        ->type_name("T:FILE")
        ->allow_extra_args(false)
        ->check([](const std::string& text) {
            return parseScreenshot(text) ? std::string()
                                         : "expected T:FILE (seconds since launch, a PNG path), got '" + text + "'";
        });

    std::string checkDir;
    auto* check = cli.add_option("--check-content", checkDir,
                                 "Check every scene and template (of DIR, else the --content or shipped folder) and exit")
                      ->expected(0, 1);

    try {
        cli.parse(argc, argv);
        if (check->count() > 0) o.checkContent = checkDir;
        for (const std::string& text : screenshots) o.screenshots.push_back(*parseScreenshot(text));
        // A headless run draws nothing, so it would have no picture to save: better to say so
        // at once than to finish without the file that was asked for.
        if (o.headless && !o.screenshots.empty()) {
            parsed.exitCode = 2;
            parsed.message = "marshwick: --screenshot needs drawn frames, and a --headless run draws nothing; drop "
                             "--headless (with SDL_VIDEODRIVER=offscreen where there is no display)\n";
        }
    } catch (const CLI::CallForHelp&) {
        parsed.exitCode = 0;
        parsed.message = cli.help();
    } catch (const CLI::CallForVersion&) {
        parsed.exitCode = 0;
        parsed.message = std::string("marshwick ") + MW_VERSION + "\n";
    } catch (const CLI::ParseError& e) {
        parsed.exitCode = 2;
        parsed.message = std::string("marshwick: ") + e.what() + " (see --help)\n";
    }
    return parsed;
}

} // namespace mw
