#include "platform/core/Log.h"

namespace mw {

DeviceLog& deviceLog() {
    static DeviceLog log;
    return log;
}

namespace {
// Dropped in batches, so that a long run does not shift the kept lines on every new one.
constexpr std::size_t kDropBatch = 500;
} // namespace

void DeviceLog::line(std::string_view text) {
    lines_.emplace_back(text);
    if (lines_.size() >= kKeptLines + kDropBatch) {
        const std::size_t drop = lines_.size() - kKeptLines;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ += drop;
    }
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file_) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        // A crash must not eat the last lines: they are what a player sends us.
        std::fflush(file_);
    }
}

bool DeviceLog::openFile(const std::string& path) {
    closeFile();
    // The game opens its log before its first frame. Truncating the last run's file frees its
    // disk blocks, which on ext4 waits for the file system (2-9 ms measured, more when the
    // disk is busy), so the old file is renamed aside and a new one made, both quick, and the
    // old one is removed on a thread of its own. A name left from a run that died before its
    // removal is simply replaced.
    const std::string aside = path + ".old";
    if (std::rename(path.c_str(), aside.c_str()) == 0) remover_ = std::thread([aside] { std::remove(aside.c_str()); });
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void DeviceLog::closeFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (remover_.joinable()) remover_.join();
}

} // namespace mw
