// The game killed at random moments of a real run: the bot plays from the first scene through
// the menus into the stages, and is killed with SIGKILL, fifty times over one data folder. Every
// reopen must find a sound store that holds every write the game had made before the kill (the
// last state dump it printed shows them), and the next launch goes on from there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/TempDir.h"

using mwtest::runGame;
using mwtest::TempDir;

namespace {

// Keys whose value only ever grows during play: an unlock, the best score, the tutorial's mark.
bool onlyGrows(const std::string& key) {
    return key == "TpScre" || key == "PlyrSawTutScrn" || key.find("Unlck") != std::string::npos ||
           key.find("Stage") != std::string::npos;
}

// Runs the game with its dump on a pipe and kills it once a dump at or after `killAt` seconds of
// its run has come out; returns the last whole dump line read before the kill, and the scenes
// the run went through.
struct KilledRun {
    nlohmann::json last;
    std::set<std::string> scenes;
};

KilledRun runUntilKilled(const std::string& dataDir, int seed, double killAt) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    KilledRun run;
    std::vector<std::string> args = {MW_BINARY, "--headless", "--autoplay", "--seed", std::to_string(seed),
                                     "--seconds", "2000", "--data-dir", dataDir, "--dump-state", "-"};
    for (int i = 1; i * 0.25 <= killAt + 1; ++i) {
        args.push_back("--dump-at");
        args.push_back(std::to_string(i * 0.25));
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(pipeFds[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    FILE* out = fdopen(pipeFds[0], "r");
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, out) > 0) {
        auto dump = nlohmann::json::parse(line, nullptr, false);
        if (dump.is_discarded()) break; // the kill cut a line short
        run.last = dump;
        run.scenes.insert(dump["scene"].get<std::string>());
        if (dump["time"]["sinceLaunch"].get<double>() >= killAt) break;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    free(line);
    fclose(out);
    return run;
}

nlohmann::json reopen(const std::string& dataDir) {
    const auto run = runGame({"--headless", "--frames", "1", "--data-dir", dataDir, "--dump-state", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out.substr(0, run.out.find('\n')), nullptr, false);
}

TEST(Kill, FiftyKillsOfARealRunLoseNoCommittedWriteAndTheNextLaunchGoesOn) {
    TempDir dir;
    const std::string data = dir.file("data");
    std::mt19937 random(20261224);
    // Kill moments from the start-up scene to two minutes in, more of them early: the menus and a
    // stage's first goals are where most writes are.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::set<std::string> keysEverSeen;
    bool sawTutorial = false;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const double u = unit(random);
        const double at = 0.5 + 120.0 * u * u;
        const KilledRun run = runUntilKilled(data, kill, at);
        const nlohmann::json& before = run.last;
        ASSERT_FALSE(before.is_null()) << "the run printed no state before the kill";
        // The launch goes on from what the last one stored: once the tutorial has been seen, it
        // is not shown again.
        if (sawTutorial) {
            EXPECT_FALSE(run.scenes.count("InitCtrlTutScrn")) << "the tutorial came back";
        }
        const nlohmann::json after = reopen(data);
        ASSERT_FALSE(after.is_discarded());
        for (const auto& line : after["log"]) {
            const std::string text = line.get<std::string>();
            EXPECT_EQ(text.find("moved aside"), std::string::npos) << text;
            EXPECT_EQ(text.find("corrupt"), std::string::npos) << text;
        }
        const nlohmann::json& was = before["prefs"];
        const nlohmann::json& is = after["prefs"];
        sawTutorial = is.value("PlyrSawTutScrn", 0) == 1;
        for (const auto& [key, value] : was.items()) {
            keysEverSeen.insert(key);
            ASSERT_TRUE(is.contains(key)) << key << " was stored before the kill at " << at << " s and is gone";
            if (onlyGrows(key)) {
                EXPECT_GE(is[key].get<double>(), value.get<double>()) << key;
            } else if (key == "AdCntr") {
                EXPECT_TRUE(is[key] == 0 || is[key] == 1) << key << " = " << is[key];
            } else {
                EXPECT_EQ(is[key], value) << key;
            }
        }
    }
    // The runs went far enough to store what a player's progress is made of.
    for (const char* key : {"PlyrSawTutScrn", "MusVol", "SFXVol", "TpScre"})
        EXPECT_TRUE(keysEverSeen.count(key)) << key << " was never stored in fifty runs";
}

} // namespace
