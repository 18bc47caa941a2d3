// The application operations: quitting, the platform's name, and opening web addresses, which
// must reach the opener as one argument each, untouched by any shell, and never block the game.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/app/Options.h"
#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/TempDir.h"

namespace {

using mwtest::TempDir;

TEST(Platform, QuitEndsTheMainLoop) {
    mw::World world;
    EXPECT_FALSE(world.quitRequested());
    // Quitting only leaves a request on the world, to be seen by whoever runs the frames. It
    // doesn't end the process, or this test couldn't go on to check it.
    mw::Platform::of(world).quit();
    EXPECT_TRUE(world.quitRequested());
}

TEST(Platform, TheNameIsLinuxUnlessTheCommandLineSaysOtherwise) {
    mw::World world;
    EXPECT_EQ(mw::Platform::of(world).platformName(), "Linux");

    const char* ios[] = {"marshwick", "--platform", "iOS"};
    // The count of 3 includes the program's name, as in main. A false exitCode means the options
    // were accepted and the run may go on; 2 is the code for a bad command line.
    const auto parsed = mw::parseOptions(3, ios);
    ASSERT_FALSE(parsed.exitCode) << parsed.message;
    EXPECT_EQ(parsed.options.platform, "iOS");

    const char* empty[] = {"marshwick", "--platform", ""};
    const auto refused = mw::parseOptions(3, empty);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.message.find("a platform name can't be empty"), std::string::npos) << refused.message;
}

// A stand-in for the browser: writes where its standard streams go and the arguments it got,
// separated by NUL bytes, to "<script>.out" (renamed into place, so it appears whole). With a
// "<script>.hold" file present it first waits for that file to go.
class UrlOpener : public ::testing::Test {
protected:
    void SetUp() override {
        script = dir.file("opener");
        // The wait for the hold file gives up after 1000 sleeps of 0.01 s, about ten seconds, so a
        // forgotten file can't hang the script for good. $$ stays the script's own process number
        // even inside $( ), so readlink reports the streams the script was started with and not
        // the pipe of the substitution. They are read before printf redirects its own output.
        dir.write("opener", "#!/bin/sh\n"
                            "n=0\n"
                            "while [ -e \"$0.hold\" ] && [ $n -lt 1000 ]; do sleep 0.01; n=$((n+1)); done\n"
                            "stdio=\"$(readlink /proc/$$/fd/0) $(readlink /proc/$$/fd/1) $(readlink /proc/$$/fd/2)\"\n"
                            "printf '%s\\0' \"$stdio\" \"$@\" > \"$0.out.tmp\"\n"
                            "mv \"$0.out.tmp\" \"$0.out\"\n");
        // The script is started as a program, so it needs the execute permission.
        chmod(script.c_str(), 0700);
        // The setting has to last: the tests call Platform::of(world) again and expect the opener
        // set here to be used.
        mw::Platform::of(world).setUrlOpener(script);
    }

    // What the opener wrote: where its streams went, then each argument. Waits for it to run.
    std::vector<std::string> opened() {
        const std::string out = script + ".out";
        // Waits at most 2000 times 5 ms, about ten seconds. If the file never appears, the read
        // below yields nothing and the result is empty, which the callers' size checks turn into a
        // failure.
        for (int i = 0; i < 2000 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(out, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Removed so that the next address opened in the same test waits for fresh output and
        // doesn't read this one again.
        std::filesystem::remove(out);
        std::vector<std::string> parts;
        std::string part;
        // Splitting at NUL keeps an argument whole whatever it contains, spaces and newlines
        // included. The NUL after the last argument adds no empty part, so one address gives two
        // parts: the streams and the address.
        std::istringstream split(text.str());
        while (std::getline(split, part, '\0')) parts.push_back(part);
        return parts;
    }

    TempDir dir;
    std::string script;
    mw::World world;
};

TEST_F(UrlOpener, AnHttpsAddressReachesTheOpenerAsOneArgumentAndNothingInItRuns) {
    // Several addresses below carry a command that would create this file if a shell ever
    // interpreted them. They write ${IFS} where the command needs a space, because an address with
    // a real space is refused before it gets to the opener.
    const std::string marker = dir.file("ran");
    const std::string urls[] = {
        "https://example.com",
        "https://example.com/scores?game=marshwick&page=2#top",
        "HTTPS://Example.com:8443/",
        "https://player@example.com/",
        "https://[2001:db8::1]/",
        "https://[::1]:8443/",
        "https://example.com.:443/",
        "https://my_host-1.example.com:/",
        "https://example.com/a;touch${IFS}" + marker,
        "https://example.com/$(touch${IFS}" + marker + ")",
        "https://example.com/`touch${IFS}" + marker + "`",
        "https://example.com/?q=1|touch${IFS}" + marker + "&&touch${IFS}" + marker + "'\"\\",
        "https://example.com/--help",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        mw::LogCapture log;
        ASSERT_TRUE(mw::Platform::of(world).openUrl(url));
        const auto got = opened();
        ASSERT_EQ(got.size(), 2u) << "the stream line and exactly one argument";
        EXPECT_EQ(got[0], "/dev/null /dev/null /dev/null");
        EXPECT_EQ(got[1], url);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"open url: " + url}));
        // Checked only after opened() has returned, when the opener has written its output. Any
        // earlier, and a command in the address might still have been about to run.
        EXPECT_FALSE(std::filesystem::exists(marker));
    }
}

TEST_F(UrlOpener, AnythingElseIsRefusedWithOneLine) {
    struct Case {
        std::string url;
        const char* says;
    };
    const Case cases[] = {
        {"http://example.com", "only https addresses are opened"},
        {"file:///etc/passwd", "only https addresses are opened"},
        {"javascript:alert(1)", "only https addresses are opened"},
        {"ftp://example.com", "only https addresses are opened"},
        {"https:example.com", "only https addresses are opened"},
        {"-https://example.com", "only https addresses are opened"},
        {"", "the address is empty"},
        {"https://", "the address names no host"},
        {"https:///etc/passwd", "the address names no host"},
        {"https://player@/", "the address names no host"},
        {"https://:443/", "the address names no host"},
        {"https://[2001:db8::1/", "the address names no host"},
        {"https://[]", "the address names no host: \"[]\" is neither a host name nor an address in brackets"},
        {"https://[]/path", "the address names no host"},
        {"https://[example.com]/", "the address names no host"},
        {"https://[::1]x/", "the address names no host"},
        {"https://./", "the address names no host"},
        {"https://a..b/", "the address names no host"},
        {"https://.example.com/", "the address names no host"},
        {"https://exa$mple.com/", "the address names no host"},
        {"https://example.com:80a/", "the port is not a number from 0 to 65535"},
        {"https://example.com:65536/", "the port is not a number from 0 to 65535"},
        {" https://example.com", "a space, a control character or a non-ASCII byte"},
        {"https://example.com/a b", "a space, a control character or a non-ASCII byte"},
        {"https://example.com/\nrm -rf ~", "a space, a control character or a non-ASCII byte"},
        {"https://example.com/\tx", "a space, a control character or a non-ASCII byte"},
        {std::string("https://example.com/\0x", 21), "a space, a control character or a non-ASCII byte"},
        {"https://example.com/\x7f", "a space, a control character or a non-ASCII byte"},
        {"https://ex\xc3\xa4mple.com/", "a space, a control character or a non-ASCII byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        mw::LogCapture log;
        EXPECT_FALSE(mw::Platform::of(world).openUrl(c.url));
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0];
        // The refusal must start the line and quote the address. For the entries with a newline or
        // a tab, the address therefore has to be escaped to pass the one-line check below.
        EXPECT_EQ(line.rfind("open url refused: \"", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a refused address is logged on one line";
    }
    // One check after the loop covers every case, because nothing in the loop removes the opener's
    // output.
    EXPECT_FALSE(std::filesystem::exists(script + ".out")) << "the opener never ran";
}

TEST_F(UrlOpener, TheGameDoesNotWaitForTheOpenerNorLeaveItAZombie) {
    dir.write("opener.hold", "");
    // Were the game to wait, this would not return until the opener gave up holding.
    ASSERT_TRUE(mw::Platform::of(world).openUrl("https://example.com/held"));
    // The opener is still waiting for the hold file here, so it can't have written anything yet.
    // It notices the removal below within about 0.01 s and goes on.
    EXPECT_FALSE(std::filesystem::exists(script + ".out")) << "still held, yet the call returned";
    std::filesystem::remove(dir.file("opener.hold"));
    const auto got = opened();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], "https://example.com/held");
    int status = 0;
    // With WNOHANG, 0 would mean a child still running and a positive number a finished one that
    // nobody had reaped. Only -1 with ECHILD means the process has no children, so the opener must
    // not remain a child of the game. Any other child started by this test program would upset the
    // check.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "a child of the game is left to reap";
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(UrlOpener, AnOpenerThatCannotStartIsReportedNotTakenForSuccess) {
    // The file may be executed but has neither a #! line nor a binary header, so the system
    // refuses to start it. execvp would then hand it to a shell, and the failure would go
    // unnoticed.
    dir.write("not-a-program", "this is no program\n");
    chmod(dir.file("not-a-program").c_str(), 0700);
    struct Case {
        std::string opener;
        const char* says;
    };
    // A name with a slash is taken as a path, while a bare name is searched for on PATH. Both
    // kinds of missing program are covered.
    const Case cases[] = {
        {dir.file("missing"), "cannot find the program"},
        {"no-such-opener-on-path", "cannot find the program 'no-such-opener-on-path'"},
        {dir.file("not-a-program"), "cannot start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        mw::Platform::of(world).setUrlOpener(c.opener);
        mw::LogCapture log;
        // The failure has to be known when the call returns, even though a successful start is not
        // waited for to finish. openUrl must therefore tell "started" apart from "could not start"
        // before it returns.
        EXPECT_FALSE(mw::Platform::of(world).openUrl("https://example.com"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].rfind("open url: https://example.com failed: ", 0), 0u) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
    }
}

TEST(Platform, TheOpenerCanBeNamedByTheEnvironment) {
    // Set before the world is made, so it is in place whenever the platform reads it. The program
    // needn't exist, because the test only reads the name back and opens nothing.
    setenv(mw::Platform::kUrlOpenerVariable, "/opt/recorder", 1);
    mw::World world;
    EXPECT_EQ(mw::Platform::of(world).urlOpener(), "/opt/recorder");
    // The environment belongs to the whole process, so the variable is cleared for the tests that
    // follow. The default is then checked on a fresh world, not on one that has already taken its
    // opener from the variable.
    unsetenv(mw::Platform::kUrlOpenerVariable);
    mw::World plain;
    EXPECT_EQ(mw::Platform::of(plain).urlOpener(), "xdg-open");
}

} // namespace
