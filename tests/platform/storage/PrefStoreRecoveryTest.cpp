/*
 * Feeds PrefStore save files it cannot use and checks how it recovers. Each maker function leaves
 * one kind of bad file at a path: noise, another program's database, or a save of ours damaged on
 * purpose. The parameterised test copies the bytes, opens the store, and expects the bad file
 * under a new name with those bytes intact, one log line, and an empty store that keeps what is
 * written next. The last test spoils the same path twice and expects both files to survive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/PrefStore.h"
#include "support/TempDir.h"

namespace mw {
namespace {

using mwtest::readBytes;
using mwtest::TempDir;
using mwtest::writeBytes;

// The -shm file is only a shared index that SQLite rebuilds from the WAL, so its bytes are
// not kept; the database and its WAL are.
const char* const kKeptSuffixes[] = {"", "-wal"};

// The engine is seeded by the caller and the standard fixes its output, so a seed gives the same
// bytes on each run. The cast keeps the low eight bits of each draw.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 engine(seed);
    std::string bytes(count, '\0');
    for (auto& b : bytes) b = static_cast<char>(engine());
    return bytes;
}

void randomFile(const std::string& path) { writeBytes(path, randomBytes(8192, 1)); }

void shortText(const std::string& path) { writeBytes(path, "not a database"); }

// Three different seeds, so that a companion moved to the wrong name would show up as a byte
// mismatch.
void randomFileWithCompanions(const std::string& path) {
    writeBytes(path, randomBytes(8192, 2));
    writeBytes(path + "-wal", randomBytes(4128, 3));
    writeBytes(path + "-shm", randomBytes(32768, 4));
}

// A sound SQLite file, so nothing but its contents tells it apart from a save. The handle closes
// on return, before the test reads the bytes.
void foreignDatabase(const std::string& path) {
    std::string error;
    auto db = Database::open(path, error);
    if (!db) throw std::runtime_error("cannot make the foreign database: " + error);
    if (!db->exec("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 10);"))
        throw std::runtime_error("cannot fill the foreign database: " + db->error());
}

// Another program's database whose last commit still sits in its WAL.
void foreignDatabaseWithWal(const std::string& path) {
    std::string error;
    {
        // The inner scope closes the database first, so the size check below sees what is left on
        // disk after closing.
        auto db = Database::open(path, error);
        if (!db) throw std::runtime_error("cannot make the foreign database: " + error);
        // SQLite normally copies the WAL into the database and deletes it when the last connection
        // closes. With that turned off, the rows stay in the -wal file.
        db->setCheckpointOnClose(false);
        if (!db->exec("PRAGMA journal_mode = WAL; CREATE TABLE scores (name TEXT);"
                      "INSERT INTO scores VALUES ('bo');"))
            throw std::runtime_error("cannot fill the foreign database: " + db->error());
    }
    // Without this check the case could quietly turn into a plain foreign database. A missing -wal
    // also throws, from file_size itself.
    if (std::filesystem::file_size(path + "-wal") == 0) throw std::runtime_error("the WAL is empty");
}

// Our own save with its second page (the root of the prefs table) overwritten.
void ourFileWithDamagedPage(const std::string& path) {
    {
        auto store = PrefStore::open(path);
        // Enough keys to grow the file to the three pages required below. The store closes at the
        // end of the scope, before the file is read and patched.
        for (int i = 0; i < 500; ++i) store->setInt("key number " + std::to_string(i), i);
    }
    std::string bytes = readBytes(path);
    constexpr std::size_t kPage = 4096;
    if (bytes.size() < 3 * kPage) throw std::runtime_error("save file smaller than expected");
    // SQLite numbers pages from 1, so page 2 covers offsets 4096 to 8191. The header in page 1
    // stays sound, so the file still looks like a database at first sight.
    std::fill(bytes.begin() + kPage, bytes.begin() + 2 * kPage, '\xA5');
    writeBytes(path, bytes);
}

// Our own save whose key index no longer matches the table: one key's text in the index is
// changed. Every page is sound, so a quick check passes, but each later write is refused.
void ourFileWithDamagedIndex(const std::string& path) {
    { PrefStore::open(path)->setInt("unlocked", 3); }
    // Kept outside the scope so that the statement and the database are gone before the file is
    // rewritten beneath them.
    std::int64_t root = 0;
    {
        std::string error;
        auto db = Database::open(path, error);
        if (!db) throw std::runtime_error("cannot read the save: " + error);
        Statement q = db->prepare("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = 'prefs'");
        if (!q.valid() || q.step() != Statement::Step::Row) throw std::runtime_error("the prefs table has no index");
        root = q.columnInt(0);
    }
    std::string bytes = readBytes(path);
    constexpr std::size_t kPage = 4096;
    // Pages count from 1: a root of 3 would start at 2 * 4096 = 8192.
    const std::size_t page = static_cast<std::size_t>(root - 1) * kPage;
    const auto key = bytes.find("unlocked", page);
    // The table holds the same key text in a page of its own. A match past the end of the index
    // page is refused, since changing the table's copy would be a different kind of damage.
    if (key == std::string::npos || key >= page + kPage) throw std::runtime_error("no key in the index page");
    // One letter is replaced by another, so the length stays the same and the page layout remains
    // valid; the index now says "vnlocked" where the table says "unlocked".
    bytes[key] = 'v';
    writeBytes(path, bytes);
}

// Files in `dir` that a move aside made out of save.db itself (not its companions).
std::vector<std::string> movedAside(const TempDir& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        // The dot after save.db matters: it leaves out save.db itself and its live save.db-wal and
        // save.db-shm.
        if (name.starts_with("save.db.") && !companion) found.push_back(entry.path().string());
    }
    // Directory iteration has no set order, so the names are sorted to make results repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

struct BadFile {
    const char* name;
    void (*make)(const std::string& path);
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class PrefStoreRecovery : public testing::TestWithParam<BadFile> {};

TEST_P(PrefStoreRecovery, BadFileIsMovedAsideAndANewOneStarts) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    GetParam().make(path);
    // Taken before the store opens, because opening is what moves the files. Suffixes that do not
    // exist are left out, so a case without a WAL is not expected to gain one.
    std::map<std::string, std::string> original;
    for (const char* suffix : kKeptSuffixes)
        if (std::filesystem::exists(path + suffix)) original[suffix] = readBytes(path + suffix);
    {
        LogCapture cap;
        auto store = PrefStore::open(path);

        const auto moved = movedAside(dir);
        ASSERT_EQ(moved.size(), 1u);
        // The companions must follow the new name, because SQLite looks for a WAL under the
        // database's name plus -wal.
        for (const auto& [suffix, bytes] : original)
            EXPECT_TRUE(readBytes(moved[0] + suffix) == bytes) << "the bytes of save.db" << suffix;

        const auto lines = cap.lines();
        ASSERT_EQ(lines.size(), 1u);
        // The trailing space makes this match the original path: the new name continues with a
        // dot, so it cannot satisfy the check by itself.
        EXPECT_NE(lines[0].find(path + " "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(moved[0]), std::string::npos) << lines[0];

        EXPECT_FALSE(store->inMemoryFallback());
        EXPECT_TRUE(store->entries().empty());
        // Written so that the second open can prove the replacement is a real file, not a store
        // that lives in memory.
        store->setInt("after", 1);
    }
    LogCapture cap;
    auto store = PrefStore::open(path);
    EXPECT_TRUE(cap.lines().empty());
    EXPECT_EQ(store->getInt("after"), 1);
    // Still one: the second open accepted the new file and moved nothing.
    EXPECT_EQ(movedAside(dir).size(), 1u);
}

// The empty first argument means no prefix before the suite name. The lambda's result becomes part
// of the test name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, PrefStoreRecovery,
                         testing::Values(BadFile{"RandomBytes", randomFile},
                                         BadFile{"ShortText", shortText},
                                         BadFile{"RandomBytesWithCompanions", randomFileWithCompanions},
                                         BadFile{"ForeignDatabase", foreignDatabase},
                                         BadFile{"ForeignDatabaseWithWal", foreignDatabaseWithWal},
                                         BadFile{"OurFileWithDamagedPage", ourFileWithDamagedPage},
                                         BadFile{"OurFileWithDamagedIndex", ourFileWithDamagedIndex}),
                         [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(PrefStoreRecoveryRepeat, ASecondBadFileNeverReplacesTheFirst) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    const std::string first = randomBytes(8192, 10);
    const std::string second = randomBytes(8192, 11);
    LogCapture cap;
    writeBytes(path, first);
    // The returned store is a temporary that closes at the end of the statement, so the next write
    // does not replace a file still in use.
    PrefStore::open(path);
    writeBytes(path, second);
    PrefStore::open(path);

    std::vector<std::string> kept;
    for (const auto& moved : movedAside(dir)) kept.push_back(readBytes(moved));
    // The new names do not tell which file came first, so contents are compared as sorted lists.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected{first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(kept == expected) << "kept " << kept.size() << " of the 2 bad files intact";
    EXPECT_EQ(cap.lines().size(), 2u);
}

} // namespace
} // namespace mw
