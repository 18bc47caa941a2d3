// Parsing of --input files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/input/InputScript.h"
#include "support/TempDir.h"

using mw::loadInputScript;
using mw::parseInputScript;

namespace {

// Gives text to parseInputScript, and paths or a dash to loadInputScript, then checks the actions
// and the error string that come back. An empty error means success. On failure the message begins
// with the name of the source, followed by the line number when a line is at fault, and the list
// of actions is empty.
TEST(InputScript, ReadsEveryActionInTimeOrder) {
    const auto ok = parseInputScript("\n# comment\n1.5 slider MusicSlider 0.25\n0.5 forward\n0.5 left\n"
                                     "2 select PlayButton\n",
                                     "in.txt");
    ASSERT_EQ(ok.error, "");
    // The blank line and the comment give no action, so six lines yield four, sorted by time
    // rather than by their place in the text.
    ASSERT_EQ(ok.actions.size(), 4u);
    EXPECT_EQ(ok.actions[0].action, "forward");
    EXPECT_EQ(ok.actions[1].action, "left") << "equal times keep file order";
    EXPECT_EQ(ok.actions[2].action, "slider");
    EXPECT_EQ(ok.actions[2].name, "MusicSlider");
    EXPECT_FLOAT_EQ(ok.actions[2].value, 0.25f);
    EXPECT_EQ(ok.actions[3].name, "PlayButton");
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // "nan", "inf" and "0x10" are all numbers to the C library's strtod, so a time needs stricter
    // checks than a successful conversion.
    const Case cases[] = {
        {"x forward", "in.txt:1: expected a time in seconds, got 'x'"},
        {"-1 forward", "in.txt:1: expected a time in seconds, got '-1'"},
        {"nan forward", "in.txt:1: expected a time"},
        {"1", "in.txt:1: expected an action after the time"},
        {"\n\n1 jump", "in.txt:3: unknown action 'jump'"},
        {"1 click", "in.txt:1: 'click' needs the NAME"},
        {"1 slider Vol", "in.txt:1: 'slider' needs NAME and a VALUE"},
        {"1 slider Vol loud", "in.txt:1: 'slider' needs NAME and a VALUE"},
        {"1 slider Vol 1.5", "in.txt:1: slider value 1.5 is outside 0 to 1"},
        {"1 forward now", "in.txt:1: unexpected 'now' after the action"},
        {"0x10 forward", "in.txt:1: expected a time in seconds, got '0x10'"},
        {"inf forward", "in.txt:1: expected a time in seconds, got 'inf'"},
        // What the error echoes cannot break the line or move the terminal's cursor.
        {"1 jump\x1b[2J", "in.txt:1: unknown action 'jump\\x1b[2J'"},
        {"1 forward \x01now", "in.txt:1: unexpected '\\x01now'"},
    };
    for (const Case& c : cases) {
        const auto s = parseInputScript(c.text, "in.txt");
        // Only the start of the message is compared, so a case may leave out its end, as the "nan"
        // one does.
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << c.text << " -> " << s.error;
        EXPECT_TRUE(s.actions.empty());
    }
}

TEST(InputScript, TimesAreDecimal) {
    const auto s = parseInputScript("010 forward\n", "in.txt");
    ASSERT_EQ(s.error, "");
    // A leading zero does not mean octal, which would make this 8.
    EXPECT_DOUBLE_EQ(s.actions.at(0).at, 10.0);
}

// Only a regular file (or standard input) is read, and only up to a limit: a folder read as
// nothing, /dev/zero never ends, a FIFO blocks until someone writes to it.
TEST(InputScript, OnlyARegularFileOfSensibleSizeIsRead) {
    mwtest::TempDir dir;
    dir.write("good.txt", "0.5 forward\n");
    // Nothing ever writes to this FIFO, so a loader that simply opened it for reading would hang
    // the test.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    {
        // The inner block closes the stream, so the whole file is on disk before it is loaded.
        std::ofstream huge(dir.file("huge.txt"), std::ios::binary);
        const std::string line(1023, '#');
        // Each pass writes 1023 '#' and a newline, 1024 bytes. Because of "<=", one more pass runs
        // when the limit is reached exactly, which takes the file over it. The lines are comments,
        // so only the size can cause an error.
        for (std::size_t written = 0; written <= mw::kMaxInputScriptBytes; written += 1024) huge << line << '\n';
    }
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {dir.file("missing.txt"), dir.file("missing.txt") + ": cannot read the input file: No such file or directory"},
        {dir.path(), dir.path() + ": the input file is a folder"},
        {"/dev/zero", "/dev/zero: the input file is not a regular file"},
        {dir.file("fifo"), dir.file("fifo") + ": the input file is not a regular file"},
        {dir.file("huge.txt"), dir.file("huge.txt") + ": the input file is larger than 4 MiB"},
        {dir.file("new\nline.txt"), dir.file("new\\x0aline.txt") + ": cannot read the input file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto s = loadInputScript(c.path);
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << s.error;
        EXPECT_TRUE(s.actions.empty());
    }
    // A small regular file in the same folder still loads, so the refusals above come from what
    // each path is.
    const auto good = loadInputScript(dir.file("good.txt"));
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.actions.size(), 1u);
}

TEST(InputScript, ADashReadsStandardInput) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const std::string text = "0.25 left\n0.5 select PlayButton\n";
    // The few bytes fit in the pipe's buffer, so the write completes although nobody is reading
    // yet.
    ASSERT_EQ(write(pipeFds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // The reader sees end of file only once every write end is closed; left open, this one would
    // keep the load waiting forever.
    close(pipeFds[1]);
    const int savedStdin = dup(STDIN_FILENO);
    dup2(pipeFds[0], STDIN_FILENO);
    close(pipeFds[0]);
    const auto s = loadInputScript("-");
    // Standard input is put back before any check, because a failing ASSERT returns from the test
    // at once and would leave the pipe in place for later tests.
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    EXPECT_EQ(s.error, "");
    ASSERT_EQ(s.actions.size(), 2u);
    EXPECT_EQ(s.actions[1].name, "PlayButton");
}

} // namespace
