#pragma once
// The device log: one plain text line per event, to stderr and to log.txt in the data
// directory. The last kKeptLines lines are also kept in memory, so the runner's state dump and
// tests can read them; the file keeps every line, however long the run.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mw {

class DeviceLog {
public:
    static constexpr std::size_t kKeptLines = 4000;

    void line(std::string_view text);

    // Opens the log file afresh (the last run's lines go); lines logged before this stay in
    // memory only.
    bool openFile(const std::string& path);
    // Closes the file, and waits for the last run's file to be gone.
    void closeFile();

    // stderr echo; tests turn it off to keep their output readable.
    void setEcho(bool on) { echo_ = on; }
    bool echo() const { return echo_; }

    // The kept lines, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    // Lines logged since launch, kept or not.
    std::size_t total() const { return dropped_ + lines_.size(); }
    void clear() {
        dropped_ += lines_.size();
        lines_.clear();
    }

    ~DeviceLog() { closeFile(); }

private:
    std::vector<std::string> lines_;
    std::size_t dropped_ = 0; // lines no longer kept, oldest first
    std::FILE* file_ = nullptr;
    std::thread remover_; // removes the last run's file, moved aside
    bool echo_ = true;
};

// The one log of the process.
DeviceLog& deviceLog();

inline void logLine(std::string_view text) { deviceLog().line(text); }

// Catches the lines logged while it lives (and silences stderr), for tests.
class LogCapture {
public:
    LogCapture() : start_(deviceLog().total()), echoWas_(deviceLog().echo()) { deviceLog().setEcho(false); }
    ~LogCapture() { deviceLog().setEcho(echoWas_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines logged since it began, as far as they are still kept.
    std::vector<std::string> lines() const {
        const DeviceLog& log = deviceLog();
        const auto& kept = log.lines();
        const std::size_t firstKept = log.total() - kept.size();
        const std::size_t skip = start_ > firstKept ? std::min(start_ - firstKept, kept.size()) : 0;
        return {kept.begin() + static_cast<std::ptrdiff_t>(skip), kept.end()};
    }
    bool contains(std::string_view fragment) const {
        for (const auto& l : lines())
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    std::size_t start_;
    bool echoWas_;
};

} // namespace mw
