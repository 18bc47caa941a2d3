#include "platform/app/Options.h"

#include <CLI/CLI.hpp>

#ifndef MW_VERSION
#define MW_VERSION "0.0.0"
#endif

namespace mw {

ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;

    CLI::App cli{"Marshwick: hop the frog across roads and a river to fill the goal slots.", "marshwick"};
    cli.set_version_flag("--version", std::string("marshwick ") + MW_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window or audio device");
    cli.add_option("--content", o.contentDir, "Load scenes and templates from this folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
    auto* seconds = cli.add_option("--seconds", o.seconds, "Stop after this many seconds since launch")
                        ->check(CLI::NonNegativeNumber);
    auto* frames = cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    seconds->excludes(frames);
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--data-dir", o.dataDir, "Folder of save.db and log.txt");
    cli.add_option("--input", o.inputFile, "Timed input actions, one 'T ACTION' per line");
    cli.add_option("--dump-state", o.dumpState, "Write the game state as JSON lines to FILE (- for stdout)");
    cli.add_option("--dump-at", o.dumpAt, "Also dump at this time since launch (repeatable)")
        ->check(CLI::NonNegativeNumber)
        ->allow_extra_args(false);

    std::string checkDir;
    auto* check = cli.add_option("--check-content", checkDir,
                                 "Check every scene and template (of DIR, else the --content or shipped folder) and exit")
                      ->expected(0, 1);

    try {
        cli.parse(argc, argv);
        if (check->count() > 0) o.checkContent = checkDir;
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
