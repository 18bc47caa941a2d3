// The device log keeps only its last lines in memory, however long the run, while its file
// keeps every line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

TEST(DeviceLog, KeepsTheLastLinesInMemoryAndEveryLineInItsFile) {
    mwtest::TempDir dir;
    mw::LogCapture capture; // quiet, and reading from here on
    mw::DeviceLog& log = mw::deviceLog();
    ASSERT_TRUE(log.openFile(dir.file("log.txt")));
    const int count = 3 * static_cast<int>(mw::DeviceLog::kKeptLines);
    for (int i = 0; i < count; ++i) mw::logLine("line " + std::to_string(i));
    log.closeFile();

    EXPECT_GE(log.lines().size(), mw::DeviceLog::kKeptLines);
    EXPECT_LT(log.lines().size(), mw::DeviceLog::kKeptLines + 1000);
    EXPECT_EQ(log.lines().back(), "line " + std::to_string(count - 1));
    const std::vector<std::string> seen = capture.lines();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), log.lines().back());
    EXPECT_EQ(seen.size(), log.lines().size()) << "what is still kept of what it saw";

    std::ifstream file(dir.file("log.txt"));
    int lines = 0;
    for (std::string line; std::getline(file, line); ++lines)
        if (line != "line " + std::to_string(lines)) break;
    EXPECT_EQ(lines, count);

    mw::LogCapture later;
    mw::logLine("after");
    EXPECT_EQ(later.lines(), std::vector<std::string>{"after"});
}

} // namespace
