// --screenshot and windowed runs through the real executable, on SDL's offscreen driver.
#include <gtest/gtest.h>

#include "platform/render/RenderKit.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/ScopedEnv.h"

namespace {

using mwtest::runGame;
using mwtest::ScopedEnv;

// Starts the real executable on its Demo scene and checks the exit code, the error output and the
// pictures it leaves. Each test gets its command line from demoRun, which puts the scene and a
// data folder inside the test's own TempDir first and the case's options after them. The video
// driver comes from a ScopedEnv, which has to be alive when runGame starts the program. The two
// tests of failing runs are tables of cases, matching a fragment of the message.
std::vector<std::string> demoRun(const mwtest::TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> args = {"--scene", "Demo", "--data-dir", dir.file("data")};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ScreenshotCli, AnOffscreenRunWritesEachScreenshotAtItsTime) {
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    mwtest::TempDir dir;
    // The later time is asked for first, so the order check at the end cannot pass just because
    // the run follows the command line.
    const auto r = runGame(demoRun(dir, {"--seconds", "0.5", "--screenshot", "0.3:" + dir.file("late.png"),
                                         "--screenshot", "0.05:" + dir.file("early.png")}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"early.png", "late.png"}) {
        SCOPED_TRACE(name);
        const rendertest::Picture p(dir.file(name));
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.width(), 1280);
        EXPECT_EQ(p.height(), 720);
        EXPECT_NE(r.err.find("screenshot: wrote '" + dir.file(name) + "' (1280x720)"), std::string::npos) << r.err;
    }
    EXPECT_LT(r.err.find("early.png"), r.err.find("late.png")) << "taken in time order";
}

TEST(ScreenshotCli, ScreenshotsThatCannotBeTakenFailTheRunAndSayWhy) {
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    mwtest::TempDir dir;
    struct Case {
        const char* what;
        std::vector<std::string> args;
        // 2 where the option is malformed, clashes with --headless or names a file that cannot be
        // written; 1 where the run ends too early, as with 5 s asked of a 0.2 s run.
        int exitCode;
        std::string says;
    };
    // The two unwritable files fail at different points: a missing folder stops the file being
    // opened, while /dev/full opens and then refuses the data.
    const Case cases[] = {
        {"no time", {"--screenshot", dir.file("a.png")}, 2, "expected T:FILE"},
        {"a time that is no number", {"--screenshot", "soon:" + dir.file("a.png")}, 2, "got 'soon:"},
        {"a negative time", {"--screenshot", "-1:" + dir.file("a.png")}, 2, "expected T:FILE"},
        {"no file", {"--screenshot", "0.5:"}, 2, "expected T:FILE"},
        {"a headless run", {"--headless", "--screenshot", "0.1:" + dir.file("a.png")}, 2,
         "a --headless run draws nothing"},
        {"a time the run never reaches", {"--seconds", "0.2", "--screenshot", "5:" + dir.file("a.png")}, 1,
         // A windowed frame lasts what it took (up to a third of a second), so on a busy
         // machine the run may end a little after 0.2 s: the message names when it did.
         "screenshot: '" + dir.file("a.png") + "' (at 5 s) not taken: the run ended at 0."},
        {"a folder that is not there", {"--seconds", "0.2", "--screenshot", "0.1:" + dir.file("no/such/a.png")}, 2,
         "screenshot: cannot write '" + dir.file("no/such/a.png") + "'"},
        {"a full disk", {"--seconds", "0.2", "--screenshot", "0.1:/dev/full"}, 2,
         "screenshot: cannot write '/dev/full': No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = runGame(demoRun(dir, c.args));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(ScreenshotCli, WithoutAnyDisplayAWindowedRunSaysSoAndExits) {
    // With either variable left set, a desktop machine could offer SDL a real display and the case
    // without a driver would open a window.
    ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt);
    struct Case {
        const char* what;
        std::optional<std::string> driver;
        std::string says;
    };
    const Case cases[] = {
        // SDL would fall back to drawing nowhere; a player must hear of it instead.
        {"no driver asked for", std::nullopt, "window: no display to open a window on"},
        {"a driver without OpenGL", "dummy", "window: no OpenGL window can be opened on the 'dummy' video driver"},
        {"a driver SDL does not have", "nosuch", "window: no video device can be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop so that each driver lasts for one case; it must come before
        // runGame.
        ScopedEnv video("SDL_VIDEODRIVER", c.driver);
        mwtest::TempDir dir;
        const auto r = runGame(demoRun(dir, {"--seconds", "0.2"}));
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

} // namespace
