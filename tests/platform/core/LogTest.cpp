// The device log keeps only its last lines in memory, however long the run, while its file
// keeps every line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Each run's file holds that run's lines only. The last run's file is moved aside and removed
// on a thread rather than truncated, so none of it may show through, and nothing of it may be
// left beside the new one, not even a name left from a run that died before removing it.
TEST(DeviceLog, EachOpeningStartsTheFileAfreshAndLeavesNothingOfTheLastRun) {
    mwtest::TempDir dir;
    mw::LogCapture capture;
    mw::DeviceLog& log = mw::deviceLog();
    const std::string path = dir.file("log.txt");
    ASSERT_TRUE(log.openFile(path));
    for (int i = 0; i < 50; ++i) mw::logLine("a long line of the first run, number " + std::to_string(i));
    log.closeFile();
    { std::ofstream(path + ".old") << "left by a run that died\n"; }

    ASSERT_TRUE(log.openFile(path));
    mw::logLine("second run");
    EXPECT_EQ(fileLines(path), std::vector<std::string>{"second run"}) << "while open";
    log.closeFile();
    EXPECT_EQ(fileLines(path), std::vector<std::string>{"second run"});
    EXPECT_FALSE(std::filesystem::exists(path + ".old"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"log.txt"});
}

} // namespace
