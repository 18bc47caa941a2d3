/*
 * Drives PrefStore through two kinds of failure: a path that cannot be opened, and a write that is
 * refused after a good open. In both, the store must go on answering with the values it was given
 * and log a single line that names the path or the key. The second test then reopens the file to
 * see which values reached it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/PrefStore.h"
#include "support/TempDir.h"

namespace mw {
namespace {

using mwtest::TempDir;

TEST(PrefStoreFallback, UnusablePathLogsOnceAndKeepsValuesInMemory) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("a directory"));
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"folder missing", dir.file("missing/save.db")},
        {"path is a folder", dir.file("a directory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture cap;
        auto store = PrefStore::open(c.path);
        EXPECT_TRUE(store->inMemoryFallback());
        store->setInt("lives", 3);
        store->setFloat("volume", 0.5f);
        EXPECT_EQ(store->getInt("lives"), 3);
        EXPECT_EQ(store->getFloat("volume"), 0.5f);
        EXPECT_EQ(store->entries().size(), 2u);
        // Two values were set, yet one line is expected: the failed open is reported, and the
        // writes after it are not.
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_NE(cap.lines()[0].find(c.path), std::string::npos) << cap.lines()[0];
    }
    // Falling back must leave the disk as it was, without creating the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a directory")));
}

// Another connection holding the write lock makes our write fail the way a full disk
// would: at run time, after a good open.
TEST(PrefStoreFallback, FailedWriteLogsOnceKeepsTheValueAndLaterWritesStillLand) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    auto store = PrefStore::open(path);
    store->setInt("before", 1);

    std::string error;
    auto blocker = Database::open(path, error);
    ASSERT_TRUE(blocker) << error;
    // IMMEDIATE takes SQLite's write lock right away; a plain BEGIN would wait for the first write
    // and block nothing.
    ASSERT_TRUE(blocker->exec("BEGIN IMMEDIATE")) << blocker->error();
    {
        LogCapture cap;
        store->setInt("blocked", 7);
        EXPECT_EQ(store->getInt("blocked"), 7);
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_NE(cap.lines()[0].find("blocked"), std::string::npos) << cap.lines()[0];
    }
    ASSERT_TRUE(blocker->exec("ROLLBACK")) << blocker->error();
    blocker.reset();

    store->setInt("after", 2);
    // Closes the store first, so the values below are read from the file and not from memory.
    store.reset();
    store = PrefStore::open(path);
    EXPECT_EQ(store->getInt("before"), 1);
    EXPECT_EQ(store->getInt("after"), 2);
}

} // namespace
} // namespace mw
