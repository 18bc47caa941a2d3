/*
 * Turns the command line into an Options value, or into an exit code and a message when the run
 * should end at once. CLI11 first parses argv while small validators check the values;
 * parseOptions then converts the texts it kept in local strings into typed fields. The validators
 * call the same helpers that do the later conversion, so a text that passed its check also
 * converts. Help, version and bad arguments leave the parser as exceptions, which become exitCode
 * and message.
 */
#include "platform/app/Options.h"

#include <CLI/CLI.hpp>

#include "platform/app/WebAddress.h"

#include <charconv>
#include <tuple>
#include <utility>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/core/Printable.h"

#ifndef MW_VERSION
#define MW_VERSION "0.0.0"
#endif

namespace mw {

namespace {

// Numbers on the command line are plain decimal and mean what they say: "010" is ten (not
// octal eight), and "inf", "1e23" for a count or "-1" for a seed are refused rather than
// quietly turned into something else.
std::optional<double> seconds(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::general);
    // from_chars stops at the first character it can't use, so the test of end refuses "5s". It
    // reads "inf" and "nan" as numbers, which is why isfinite is needed. "2.5" and "1e3" pass, as
    // 2.5 and 1000.
    if (text.empty() || ec != std::errc() || end != last || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// T sets the upper limit: from_chars reports a number too large for it as an error. The test for a
// leading '-' is needed for a signed T, where from_chars would accept a negative number.
template <class T> std::optional<T> whole(std::string_view text) {
    T value = 0;
    const char* last = text.data() + text.size();
    if (text.empty() || text.front() == '-') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), last, value, 10);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

// CLI11 takes an empty string from a validator as a pass and any other string as the error text,
// so the checks here return the message itself.
CLI::Validator secondsCheck() {
    return CLI::Validator(
        [](std::string& text) {
            return seconds(text) ? std::string() : "expected a number of 0 or more, got '" + text + "'";
        },
        "SECONDS");
}

// T has to be the type the text is converted to after the parse: long long for --frames, unsigned
// long long for --seed.
template <class T> CLI::Validator wholeCheck() {
    return CLI::Validator(
        [](std::string& text) {
            return whole<T>(text) ? std::string()
                                  : "expected a whole number from 0 to " +
                                        std::to_string(std::numeric_limits<T>::max()) + ", got '" + text + "'";
        },
        "N");
}

// An empty value would otherwise stand for the default ("" scene = the first one), which
// is not what was asked for.
const CLI::Validator kNotEmpty(
    [](std::string& text) { return text.empty() ? std::string("expected a value, got ''") : std::string(); }, "");

// "T:FILE", split at the first colon so a file name may hold colons of its own.
std::optional<ScreenshotRequest> parseScreenshot(const std::string& text) {
    const auto colon = text.find(':');
    // "2.5:a:b.png" gives 2.5 and "a:b.png". A text with no colon, or with nothing after it, is
    // refused here; ":a.png" fails in seconds, which takes no empty text.
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    const auto at = seconds(std::string_view(text).substr(0, colon));
    if (!at) return std::nullopt;
    return ScreenshotRequest{*at, text.substr(colon + 1)};
}

// "WxH", each side a whole number of pixels from 64 to 8192.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* first = text.data();
    // Each number must use up its whole part: in "1280x720" the first has to end at index 4, where
    // the x is, and the second at the end of the text. "1280x720x2" is refused because the second
    // number stops at the next x, and "x720" because its first part is empty.
    const auto [wEnd, wErr] = std::from_chars(first, first + x, w);
    const auto [hEnd, hErr] = std::from_chars(first + x + 1, first + text.size(), h);
    if (wErr != std::errc() || hErr != std::errc() || wEnd != first + x || hEnd != first + text.size()) return std::nullopt;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
    return std::pair{w, h};
}

} // namespace

// CLI11 holds references to the fields of o and to the local strings and fills them during
// cli.parse, so the locals have to live until that call is over. Numbers are bound as text so that
// seconds and whole convert them, not CLI11 by its own rules.
ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;

    CLI::App cli{"Marshwick: hop the frog across roads and a river to fill the goal slots.", "marshwick"};
    cli.set_version_flag("--version", std::string("marshwick ") + MW_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window or audio device");
    cli.add_option("--content", o.contentDir, "Load scenes and templates from this folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one")->check(kNotEmpty);
    std::string secondsText, framesText, seedText;
    auto* secondsOption = cli.add_option("--seconds", secondsText, "Stop after this many seconds since launch")
                              ->check(secondsCheck());
    auto* framesOption =
        cli.add_option("--frames", framesText, "Stop after this many frames")->check(wholeCheck<long long>());
    // Giving both limits is a parse error, so at most one of o.seconds and o.frames is set.
    secondsOption->excludes(framesOption);
    auto* seedOption =
        cli.add_option("--seed", seedText, "Seed of the random source")->check(wholeCheck<unsigned long long>());
    cli.add_option("--data-dir", o.dataDir, "Folder of save.db and log.txt")->check(kNotEmpty);
    cli.add_flag("--autoplay", o.autoplay, "Let the game's player bot play (in a window or headless)");
    cli.add_option("--input", o.inputFile, "Timed input actions, one 'T ACTION' per line (- for stdin)")
        ->check(kNotEmpty);
    cli.add_option("--dump-state", o.dumpState, "Write the game state as JSON lines to FILE (- for stdout)")
        ->check(kNotEmpty);
    std::vector<std::string> dumpAtTexts;
    // A vector option would otherwise take all the values that follow it; with
    // allow_extra_args(false) each --dump-at takes one.
    cli.add_option("--dump-at", dumpAtTexts, "Also dump at this time since launch (repeatable)")
        ->check(secondsCheck())
        ->allow_extra_args(false);

    cli.add_option("--watch", o.watch, "Add this object's pose to every dump, by name or path (repeatable)")
        ->check(kNotEmpty)
        ->allow_extra_args(false);

    cli.add_flag("--live-content", o.liveContent,
                 "Reload the running scene when its scene, template or material files are saved");
    cli.add_option("--platform", o.platform, "Act as the game does on this platform (default Linux), e.g. iOS")
        ->check([](const std::string& name) {
            return name.empty() ? std::string("a platform name can't be empty") : std::string();
        });

    // These defaults stay when the option is absent. IsMember admits just the two words, so one
    // comparison after the parse is enough to set each flag.
    std::string services = "online", ads = "fill";
    cli.add_option("--services", services, "online (default), or offline: sign-in and score posts fail")
        ->check(CLI::IsMember({"online", "offline"}));
    cli.add_option("--ads", ads, "fill (default), or no-fill: every ad load fails")
        ->check(CLI::IsMember({"fill", "no-fill"}));
    cli.add_option("--store-host", o.storeHost, "Web host of the app store's pages (default play.google.com)")
        ->check([](const std::string& host) { return whyNotAHost(host); });

    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window size in pixels (default 1280x720), e.g. 720x1280 for an upright phone")
        ->type_name("WxH")
        ->check([](const std::string& text) {
            return parseWindowSize(text) ? std::string()
                                         : "expected WxH with each side from 64 to 8192, got '" + text + "'";
        });

    auto* record = cli.add_option("--record", o.recordFile, "Keep this run (seed, content, every input) as a replay FILE")
                       ->check(kNotEmpty);
    auto* replay = cli.add_option("--replay", o.replayFile, "Play a run kept with --record again, exactly")
                       ->check(CLI::ExistingFile);
    // A replay brings its own seed, scene, platform and input (the bot's presses among it), and
    // plays in a folder of its own so that it never touches the player's save.
    for (const char* own :
         {"--seed", "--scene", "--platform", "--input", "--autoplay", "--data-dir", "--services", "--ads", "--store-host"})
        replay->excludes(cli.get_option(own));
    // --content, --seconds and --frames are not excluded and may be given with a replay.
    replay->excludes(record);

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
        // DIR may be left out, so count() tells whether the option was given. The optional is then
        // set but holds an empty string, which is not the same as nullopt, the value for a normal
        // run.
        if (check->count() > 0) o.checkContent = checkDir;
        if (secondsOption->count() > 0) o.seconds = seconds(secondsText);
        if (framesOption->count() > 0) o.frames = whole<long long>(framesText);
        if (seedOption->count() > 0) o.seed = whole<unsigned long long>(seedText);
        for (const std::string& text : dumpAtTexts) o.dumpAt.push_back(*seconds(text));
        // Empty means the option wasn't given, because parseWindowSize refuses an empty value; the
        // 1280 by 720 of Options then stays.
        if (!windowSize.empty()) std::tie(o.windowWidth, o.windowHeight) = *parseWindowSize(windowSize);
        o.servicesOffline = services == "offline";
        o.adsNoFill = ads == "no-fill";
        for (const std::string& text : screenshots) o.screenshots.push_back(*parseScreenshot(text));
        // A headless run draws nothing, so it would have no picture to save: better to say so
        // at once than to finish without the file that was asked for.
        if (o.headless && !o.screenshots.empty()) {
            parsed.exitCode = 2;
            parsed.message = "marshwick: --screenshot needs drawn frames, and a --headless run draws nothing; drop "
                             "--headless (with SDL_VIDEODRIVER=offscreen where there is no display)\n";
        }
    } catch (const CLI::CallForHelp&) {
        // CallForHelp and CallForVersion derive from ParseError in CLI11, so both handlers have to
        // stand before that one, or --help would end with code 2.
        parsed.exitCode = 0;
        parsed.message = cli.help();
    } catch (const CLI::CallForVersion&) {
        parsed.exitCode = 0;
        parsed.message = std::string("marshwick ") + MW_VERSION + "\n";
    } catch (const CLI::ParseError& e) {
        parsed.exitCode = 2;
        // CLI11's messages echo the arguments, which may hold anything.
        parsed.message = "marshwick: " + printable(e.what()) + " (see --help)\n";
    }
    // exitCode is empty when the run may go on. When it is set, options may be only partly filled
    // in.
    return parsed;
}

} // namespace mw
