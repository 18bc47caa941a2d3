#pragma once
// The device log: one plain text line per event, to stderr and to log.txt in the data
// directory. Lines are also kept in memory so the runner's state dump and tests can read them.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class DeviceLog {
public:
    void line(std::string_view text);

    // Opens (truncates) the log file; lines logged before this stay in memory only.
    bool openFile(const std::string& path);
    void closeFile();

    // stderr echo; tests turn it off to keep their output readable.
    void setEcho(bool on) { echo_ = on; }
    bool echo() const { return echo_; }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

    ~DeviceLog() { closeFile(); }

private:
    std::vector<std::string> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
};

// The one log of the process.
DeviceLog& deviceLog();

inline void logLine(std::string_view text) { deviceLog().line(text); }

// Catches the lines logged while it lives (and silences stderr), for tests.
class LogCapture {
public:
    LogCapture() : start_(deviceLog().lines().size()), echoWas_(deviceLog().echo()) { deviceLog().setEcho(false); }
    ~LogCapture() { deviceLog().setEcho(echoWas_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        const auto& all = deviceLog().lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(start_, all.size())), all.end()};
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
