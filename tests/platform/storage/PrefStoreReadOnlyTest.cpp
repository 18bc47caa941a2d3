// A save file that cannot be written (a read-only file, folder or disk) is still read: the
// unlocks and the best score are there for the session, nothing new is stored, and one log
// line says so.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ObeyFileModes.h"
#include "support/TempDir.h"
#include "platform/core/Log.h"
#include "platform/storage/PrefStore.h"

namespace mw {
namespace {

using test::ObeyFileModes;
using mwtest::TempDir;

TEST(PrefStoreReadOnly, AFileThatCannotBeWrittenIsReadAndLeftAsItWas) {
    struct Case {
        const char* what;
        bool keepWriterOpen; // its last commits are still in the -wal, as after a kill
        std::function<void(const TempDir&, mode_t)> protect;
    };
    const Case cases[] = {
        {"a read-only file", false, [](const TempDir& d, mode_t m) { chmod(d.file("save.db").c_str(), m ? 0444 : 0644); }},
        {"a read-only folder", false, [](const TempDir& d, mode_t m) { chmod(d.path().c_str(), m ? 0555 : 0755); }},
        {"a read-only folder with commits in the -wal", true,
         [](const TempDir& d, mode_t m) { chmod(d.path().c_str(), m ? 0555 : 0755); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("save.db");
        auto writer = PrefStore::open(path);
        writer->setInt("unlocked", 3);
        writer->setFloat("volume", 0.5f);
        if (!c.keepWriterOpen) writer.reset();
        else ASSERT_TRUE(std::filesystem::file_size(path + "-wal") > 0);

        c.protect(dir, 1);
        {
            ObeyFileModes obey;
            LogCapture cap;
            auto store = PrefStore::open(path);
            EXPECT_TRUE(store->readOnly());
            EXPECT_EQ(store->getInt("unlocked"), 3);
            EXPECT_EQ(store->getFloat("volume"), 0.5f);
            store->setInt("unlocked", 4);
            store->setInt("best", 120);
            EXPECT_EQ(store->getInt("unlocked"), 4) << "the session plays on with what it sets";
            EXPECT_EQ(store->entries().size(), 3u);
            ASSERT_EQ(cap.lines().size(), 1u) << "said once, not per write";
            EXPECT_NE(cap.lines()[0].find(path + " cannot be written; playing with what it holds"), std::string::npos)
                << cap.lines()[0];
        }
        c.protect(dir, 0);
        writer.reset();
        auto again = PrefStore::open(path);
        EXPECT_FALSE(again->readOnly());
        EXPECT_EQ(again->getInt("unlocked"), 3) << "nothing new was stored";
        EXPECT_EQ(again->getInt("best"), 0);
    }
}

TEST(PrefStoreReadOnly, AReadOnlyFileWithoutPreferencesReadsEmpty) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    PrefStore::open(path); // a save file of ours, with an empty table
    {
        chmod(path.c_str(), 0444);
        ObeyFileModes obey;
        LogCapture cap;
        auto store = PrefStore::open(path);
        EXPECT_TRUE(store->readOnly());
        EXPECT_TRUE(store->entries().empty());
        EXPECT_EQ(cap.lines().size(), 1u);
    }
    chmod(path.c_str(), 0644);
}

} // namespace
} // namespace mw
