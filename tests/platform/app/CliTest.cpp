// The command line and the headless runner, through the real executable.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <fstream>
#include <sstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

using mwtest::runGame;
using mwtest::TempDir;

namespace {

// Each non-empty line is parsed as a JSON document of its own, so a stream of several dumps gives
// one element per line, in order. The parser throws on malformed text, so a stray line on standard
// output that isn't JSON fails the calling test.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Counts newline characters, not pieces of text: "error\n" gives 1 and "error" gives 0. Expecting
// 1 therefore also requires the message to end its line.
int lineCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(Cli, BadArgumentsExitWithTwoAndOneLineSayingWhat) {
    TempDir dir;
    // The first line is valid and the second is not, so the expected "bad-input.txt:2" shows that
    // the reported number is that of the failing line and not just the first.
    dir.write("bad-input.txt", "0.5 forward\nsoon jump\n");
    struct Case {
        std::vector<std::string> args;
        // A fragment looked for anywhere in stderr, so an entry can stop before text that varies,
        // such as the list of known scenes or the temporary folder in front of a file name.
        std::string says;
    };
    // The numeric limits are tried one step past the end: 9223372036854775808 is 2^63, one more
    // than a signed 64-bit integer holds, and 18446744073709551616 is 2^64, one more than an
    // unsigned one holds. The paths missing.txt, nowhere and no/such/dir are never created in the
    // temporary folder, which is what makes their cases fail.
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--headless", "--frames", "3", "--seconds", "1"}, "excludes"},
        {{"--headless", "--frames", "many"}, "--frames"},
        {{"--headless", "--seconds", "-1"}, "--seconds: expected a number of 0 or more, got '-1'"},
        {{"--headless", "--dump-at", "-3"}, "--dump-at: expected a number of 0 or more, got '-3'"},
        {{"--headless", "--scene", "NoSuchScene"}, "unknown scene 'NoSuchScene' (known scenes: "},
        {{"--headless", "--input", dir.file("missing.txt")}, "missing.txt: cannot read the input file"},
        {{"--headless", "--input", dir.file("bad-input.txt")}, "bad-input.txt:2: expected a time in seconds, got 'soon'"},
        {{"--headless", "--content", dir.file("nowhere")}, "nowhere"},
        {{"--headless", "--dump-state", dir.file("no/such/dir/dump.json")}, "cannot write the state dump"},
        {{"--headless", "--input", dir.path()}, ": the input file is a folder"},
        {{"--headless", "--input", "/dev/zero"}, "/dev/zero: the input file is not a regular file"},
        // Numbers are decimal, finite and in range, or refused; nothing is bent to fit.
        {{"--headless", "--seconds", "inf"}, "--seconds: expected a number of 0 or more, got 'inf'"},
        {{"--headless", "--seconds", "0x10"}, "--seconds: expected a number of 0 or more, got '0x10'"},
        {{"--headless", "--dump-at", "inf"}, "--dump-at: expected a number of 0 or more, got 'inf'"},
        {{"--headless", "--dump-at", "nan"}, "--dump-at: expected a number of 0 or more, got 'nan'"},
        {{"--headless", "--screenshot", "inf:a.png"}, "--screenshot: expected T:FILE"},
        {{"--headless", "--frames", "9223372036854775808"},
         "--frames: expected a whole number from 0 to 9223372036854775807, got '9223372036854775808'"},
        {{"--headless", "--frames", "1e3"}, "--frames: expected a whole number from 0 to 9223372036854775807"},
        {{"--headless", "--frames", "-1"}, "--frames: expected a whole number from 0 to 9223372036854775807"},
        {{"--headless", "--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
        {{"--headless", "--seed", "18446744073709551616"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
        {{"--headless", "--seed", "1e23"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '1e23'"},
        {{"--headless", "--seed", "0x10"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '0x10'"},
        // An empty value is not the default it would otherwise stand for.
        {{"--headless", "--scene", ""}, "--scene: expected a value, got ''"},
        {{"--headless", "--input", ""}, "--input: expected a value, got ''"},
        {{"--headless", "--dump-state", ""}, "--dump-state: expected a value, got ''"},
        {{"--headless", "--data-dir", ""}, "--data-dir: expected a value, got ''"},
        // What the line echoes stays on the line.
        {{"--headless", "--scene", "Two\nLines"}, "unknown scene 'Two\\x0aLines'"},
        {{"--headless", "--seed", "1\n2"}, "got '1\\x0a2'"},
        {{"--bo\ngus"}, "--bo\\x0agus"},
        // The output is checked to the last flush: a full disk fails the run.
        // (in the quiet demo scene: the start-up scene's services log what they do)
        {{"--headless", "--scene", "Demo", "--frames", "1", "--dump-state", "/dev/full"},
         "cannot write the state dump to '/dev/full': No space left on device"},
        {{"--headless", "--scene", "Demo", "--frames", "5", "--dump-at", "0", "--dump-state", "/dev/full"},
         "cannot write the state dump to '/dev/full': No space left on device"},
    };
    for (const Case& c : cases) {
        const auto r = runGame(c.args);
        // The loop has no scoped trace, so the expected fragment is printed to tell which case
        // failed. These are EXPECT checks, so one bad case doesn't hide the ones after it.
        EXPECT_EQ(r.exitCode, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << "stderr was: " << r.err;
        // This is what catches an argument echoed raw: "Two\nLines" printed as it stands would add
        // a second newline, while the escaped form \x0a keeps the count at 1.
        EXPECT_EQ(lineCount(r.err), 1) << "stderr was: " << r.err;
    }
}

TEST(Cli, NumbersAreReadAsTheDecimalsTheyAre) {
    TempDir data;
    struct Case {
        std::vector<std::string> args;
        long long frames;
    };
    // A leading zero must not switch to octal, where "010" would be 8. The headless clock runs at
    // 60 frames a second, so 10 seconds end on frame 600 and 0.05 seconds on frame 3.
    const Case cases[] = {
        {{"--frames", "010"}, 10},
        {{"--seconds", "010"}, 600},
        {{"--seconds", "0.05"}, 3},
    };
    for (const Case& c : cases) {
        // The "-" sends the dump to standard output, where jsonLines can read it from the captured
        // text. The case's own two arguments go after these shared ones.
        std::vector<std::string> args = {"--headless", "--data-dir", data.path(), "--dump-state", "-"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runGame(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // at(0) throws if the run printed no dump, so an empty output fails here instead of being
        // read past its end.
        EXPECT_EQ(jsonLines(r.out).at(0)["frame"], c.frames) << c.args[0] << " " << c.args[1];
    }
}

TEST(Cli, TheLargestSeedIsASeed) {
    TempDir data;
    // This seed is 2^64 - 1, the top of the unsigned 64-bit range. Reading it through a signed
    // integer would overflow, and a double would round it to 2^64, the value that the bad-argument
    // test expects to be refused.
    const auto r = runGame({"--headless", "--frames", "1", "--seed", "18446744073709551615", "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(Cli, HelpAndVersionExitCleanly) {
    const auto help = runGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The names are looked for in standard output only, so help printed to stderr would fail. A
    // new option isn't covered until it is added to this list.
    for (const char* flag : {"--headless", "--content", "--scene", "--seconds", "--frames", "--seed", "--data-dir",
                             "--input", "--dump-state", "--dump-at"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    const auto version = runGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with". The trailing space makes sure the name ends there.
    EXPECT_EQ(version.out.rfind("marshwick ", 0), 0u);
}

TEST(Cli, DumpHasEveryKeyAndHeadlessFramesAreExactlyOneOverTheFrameRate) {
    TempDir data;
    const auto r = runGame({"--headless", "--scene", "Demo", "--frames", "10", "--data-dir", data.path(), "--dump-state", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = jsonLines(r.out);
    // With no --dump-at there is a single dump, the one written at exit.
    ASSERT_EQ(lines.size(), 1u);
    const auto& d = lines[0];
    for (const char* key : {"scene", "frame", "time", "play", "flags", "prefs", "tags", "camera", "player", "watch", "log"})
        EXPECT_TRUE(d.contains(key)) << key;
    for (const char* key : {"sinceLaunch", "game", "timeScale"}) EXPECT_TRUE(d["time"].contains(key)) << key;
    EXPECT_EQ(d["scene"], "Demo");
    EXPECT_EQ(d["frame"], 10);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place. Ten frames must give 10/60,
    // about 0.1667, in double precision; a clock that added up rounded float steps could drift
    // outside that.
    EXPECT_DOUBLE_EQ(d["time"]["sinceLaunch"].get<double>(), 10.0 / 60.0);
    // A JSON null has size 0, so a missing player or camera fails these size checks as well as one
    // with the wrong number of elements.
    EXPECT_EQ(d["player"].size(), 3u) << "the demo's frog is tagged Player";
    EXPECT_EQ(d["camera"].size(), 3u);
}

TEST(Cli, DumpAtTimesWritesALineAtEachAndOneAtExit) {
    TempDir data;
    // The times are given out of order, 0.5 before 0.25, while the checks below expect the lines
    // in time order, followed by the one at exit.
    const auto r = runGame({"--headless", "--seconds", "1", "--data-dir", data.path(), "--dump-state",
                            data.file("dump.jsonl"), "--dump-at", "0.5", "--dump-at", "0.25"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The dump went to a file this time, so it is read back from there and not from the captured
    // output.
    std::ifstream in(data.file("dump.jsonl"));
    std::stringstream text;
    text << in.rdbuf();
    const auto lines = jsonLines(text.str());
    ASSERT_EQ(lines.size(), 3u);
    // A dump asked for at a time may land up to one frame away, hence the tolerance of 1/60. The
    // exit dump gets almost none, because one second is a whole number of frames, 60.
    EXPECT_NEAR(lines[0]["time"]["sinceLaunch"].get<double>(), 0.25, 1.0 / 60);
    EXPECT_NEAR(lines[1]["time"]["sinceLaunch"].get<double>(), 0.5, 1.0 / 60);
    EXPECT_NEAR(lines[2]["time"]["sinceLaunch"].get<double>(), 1.0, 1e-9);
}

TEST(Cli, InputActionsNothingTakesLogOneLineEach) {
    TempDir data;
    // "forward" comes twice on purpose, to show that the second press adds no second log line. The
    // last action is at 0.4, before the run ends at 0.5, so all four fall due.
    data.write("input.txt", "# a short walk\n0.1 forward\n0.2 forward\n0.3 pause\n0.4 click PlayButton\n");
    const auto r = runGame({"--headless", "--seconds", "0.5", "--data-dir", data.path(), "--input",
                            data.file("input.txt"), "--dump-state", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = jsonLines(r.out).at(0);
    // The demo has no direction buttons and no pause button; it has no PlayButton either.
    int forward = 0, pause = 0, click = 0;
    for (const auto& line : d["log"]) {
        const std::string s = line;
        // Each comparison adds 0 or 1, so the counters hold the number of log lines that match,
        // not the number of matches within a line.
        forward += s.find("took 'forward'") != std::string::npos;
        pause += s.find("took 'pause'") != std::string::npos;
        click += s.find("PlayButton") != std::string::npos;
    }
    EXPECT_EQ(forward, 1) << "said once, not per press";
    EXPECT_EQ(pause, 1);
    EXPECT_EQ(click, 1);
}

TEST(Cli, LogFileIsWrittenInTheDataFolder) {
    TempDir data;
    // An action at time 0 is due at once, so a run of two frames is long enough to log it.
    data.write("input.txt", "0 left\n");
    const auto r = runGame({"--headless", "--frames", "2", "--data-dir", data.path(), "--input", data.file("input.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream log(data.file("log.txt"));
    std::string first;
    // Only the first line is read, so the message about 'left' must open the log. Anything that
    // start-up logged to the file before it would fail this test.
    std::getline(log, first);
    EXPECT_NE(first.find("took 'left'"), std::string::npos) << first;
}

TEST(Cli, ADataFolderThatCannotBeMadeIsSaidOnceAndTheRunGoesOnWithoutStorage) {
    TempDir data;
    data.write("taken", "a file where the folder would go");
    // "taken" is a regular file, so a folder beneath it can't be made whatever rights the user
    // has. A test relying on permissions would behave differently when run as root.
    const auto r = runGame({"--headless", "--frames", "3", "--data-dir", data.file("taken") + "/save", "--dump-state", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = jsonLines(r.out);
    ASSERT_FALSE(dumps.empty());
    int said = 0;
    for (const auto& line : dumps.back()["log"])
        said += line.get<std::string>().find("cannot be made") != std::string::npos;
    EXPECT_EQ(said, 1) << r.out;
}

TEST(Cli, WatchAddsTheNamedObjectsPosesToEachDump) {
    TempDir data;
    const auto r = runGame({"--headless", "--scene", "Demo", "--frames", "2", "--data-dir", data.path(), "--watch", "Sun",
                            "--watch", "Ground/Road", "--watch", "Nope", "--dump-state", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = jsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    const auto& watch = lines[0]["watch"];
    EXPECT_NEAR(watch["Sun"]["rotation"][0].get<double>(), 52, 1e-3) << watch.dump();
    // Angles are read back in the range from 0 up to 360, so a rotation of -38 degrees appears as
    // 322.
    EXPECT_NEAR(watch["Sun"]["rotation"][1].get<double>(), 322, 1e-3) << "read back in [0, 360)";
    // The f suffixes matter because the comparison is exact. The values are floats widened to
    // double, so -0.3f reads as about -0.300000012, which differs from the double -0.3. The angles
    // above go through a tolerance instead.
    EXPECT_EQ(watch["Ground/Road"]["position"], nlohmann::json::array({0.0, -0.3f, -1.5})) << watch.dump();
    EXPECT_EQ(watch["Ground/Road"]["scale"], nlohmann::json::array({22.0, 0.4f, 4.0}));
    EXPECT_TRUE(watch["Nope"].is_null()) << "a name nothing has reads null";
}

} // namespace
