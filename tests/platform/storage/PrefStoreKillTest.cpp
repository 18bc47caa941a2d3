#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PrefStore.h"
#include "support/TempDir.h"

namespace mw {
namespace {

using mwtest::TempDir;

bool readReport(int fd, int& value) {
    char* at = reinterpret_cast<char*>(&value);
    std::size_t left = sizeof value;
    while (left > 0) {
        const ssize_t got = read(fd, at, left);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        left -= static_cast<std::size_t>(got);
    }
    return true;
}

// The child writes k<i> and then n = i, and reports i down the pipe after both calls
// return. Whatever it reported must be in the file after a SIGKILL, whenever it lands.
[[noreturn]] void writeUntilKilled(const std::string& path, int reportFd) {
    auto store = PrefStore::open(path);
    if (store->inMemoryFallback()) _exit(1);
    // Bounded so an orphaned child stops by itself; the parent kills it long before.
    for (int i = 1; i <= 1'000'000; ++i) {
        store->setInt("k" + std::to_string(i), i);
        store->setInt("n", i);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
    }
    _exit(0);
}

TEST(PrefStoreKill, EveryWriteTheKilledProcessMadeIsInTheFile) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writeUntilKilled(path, fds[1]);
    }
    close(fds[1]);

    constexpr int kWanted = 300;
    int reported = 0;
    int value = 0;
    while (reported < kWanted && readReport(fds[0], value)) reported = value;
    kill(child, SIGKILL);
    // Reports already in the pipe were made before the kill and count too.
    while (readReport(fds[0], value)) reported = value;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_GE(reported, kWanted) << "the child stopped early, status " << status;

    LogCapture cap;
    auto store = PrefStore::open(path);
    EXPECT_TRUE(cap.lines().empty());
    EXPECT_FALSE(store->inMemoryFallback());
    const int n = store->getInt("n");
    EXPECT_GE(n, reported);
    // k<i> is written before n = i, so every k up to n must be there too.
    int missing = 0;
    for (int i = 1; i <= n; ++i)
        if (store->getInt("k" + std::to_string(i)) != i) ++missing;
    EXPECT_EQ(missing, 0) << "of " << n << " counter keys";
    // n and k1..kn, plus k<n+1> if the kill fell between its two writes.
    const auto stored = static_cast<int>(store->entries().size());
    EXPECT_TRUE(stored == n + 1 || stored == n + 2) << stored << " keys for n = " << n;
}

} // namespace
} // namespace mw
