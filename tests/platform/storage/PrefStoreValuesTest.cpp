/*
 * Checks that PrefStore gives back exactly the value and type it was given, both in the session
 * that wrote it and after the file is reopened. Most tests describe their data as Case entries and
 * hand them to expectStoredAcrossReopen, which writes them, reads them through both getters and
 * compares the key listing. Unwritten keys, type changes and NaN need checks of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/PrefStore.h"
#include "support/TempDir.h"

namespace mw {
namespace {

using mwtest::TempDir;

// The literal picks the type: 0 makes an int case and 0.0f a float case, so the suffix in the
// tables below matters.
struct Case {
    std::string key;
    std::variant<int, float> value;
};

// Checks both getters: the stored type reads back exactly, the other type reads 0.
void expectHolds(const PrefStore& store, const Case& c) {
    SCOPED_TRACE("key: " + c.key);
    if (const int* i = std::get_if<int>(&c.value)) {
        EXPECT_EQ(store.getInt(c.key), *i);
        EXPECT_EQ(store.getFloat(c.key), 0.0f);
    } else {
        const float expected = std::get<float>(c.value);
        const float actual = store.getFloat(c.key);
        // Compares bits, not values: == would accept -0.0 for 0.0 and could never accept a NaN.
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(float)), 0) << actual << " vs " << expected;
        EXPECT_EQ(store.getInt(c.key), 0);
    }
}

void write(PrefStore& store, const Case& c) {
    if (const int* i = std::get_if<int>(&c.value))
        store.setInt(c.key, *i);
    else
        store.setFloat(c.key, std::get<float>(c.value));
}

// Checks the values in the writing session (served from memory) and again after reopening
// (served from the file), and that entries() lists exactly these keys in key order.
void expectStoredAcrossReopen(const std::string& path, const std::vector<Case>& cases) {
    std::vector<std::string> sortedKeys;
    for (const auto& c : cases) sortedKeys.push_back(c.key);
    // std::string orders by unsigned byte value, so the empty key comes first and non-ASCII UTF-8
    // keys come after the ASCII ones. The listing must follow the same order.
    std::sort(sortedKeys.begin(), sortedKeys.end());

    auto store = PrefStore::open(path);
    for (const auto& c : cases) write(*store, c);
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session == 0 ? "as written" : "after reopen");
        for (const auto& c : cases) expectHolds(*store, c);
        std::vector<std::string> listed;
        for (const auto& e : store->entries()) listed.push_back(e.key);
        EXPECT_EQ(listed, sortedKeys);
        // Closed before reopening. Assigning directly would open the second store while the first
        // still held the file. The pass after the reopen opens once more, and that store goes
        // unused.
        store.reset();
        store = PrefStore::open(path);
    }
}

TEST(PrefStoreValues, UnwrittenKeysReadZero) {
    TempDir dir;
    for (const std::string& path : {std::string(":memory:"), dir.file("save.db")}) {
        SCOPED_TRACE(path);
        auto store = PrefStore::open(path);
        // One real key, so that the size check below shows that reading a missing key does not
        // create it.
        store->setInt("written", 5);
        EXPECT_EQ(store->getInt("never"), 0);
        EXPECT_EQ(store->getFloat("never"), 0.0f);
        EXPECT_EQ(store->entries().size(), 1u);
    }
}

// Zero appears as both int and float, and 3.0f equals a whole number: a store that guessed the
// type from the value would fail on these. The extremes catch narrowing, and the denormal catches
// flushing to zero.
TEST(PrefStoreValues, IntsAndFloatsKeepTheirExactValueAndType) {
    TempDir dir;
    expectStoredAcrossReopen(dir.file("save.db"), {
        {"zero", 0},
        {"positive", 42},
        {"negative", -7},
        {"int min", INT_MIN},
        {"int max", INT_MAX},
        {"tenth", 0.1f},
        {"negative fraction", -2.75f},
        {"whole float", 3.0f},
        {"float zero", 0.0f},
        {"smallest normal", std::numeric_limits<float>::min()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
    });
}

// If key text were pasted into SQL, the DROP TABLE entry could remove the rows around it, and "?1"
// could pass for a parameter. "100%_" holds the LIKE wildcards, which would match other keys, and
// the empty string is a key like the others.
TEST(PrefStoreValues, KeysWithQuotesSqlAndUnicodeAreJustKeys) {
    TempDir dir;
    expectStoredAcrossReopen(dir.file("save.db"), {
        {"plain", 99},
        {"a'; DROP TABLE prefs; --", 1},
        {"\"x\"", 2},
        {"Robert'); --", 3},
        {"x' OR '1'='1", 4},
        {"?1", 5},
        {"100%_", 6},
        {"", 7},
        {"line\nbreak", 8},
        {"ключ", 9.5f},
        {"\xF0\x9F\x90\xB8 hop", 10},
    });
}

// A key has one value whatever its type, so the second write must replace the first and not sit
// beside it: four writes leave two entries. Both directions are tested, and only after a reopen,
// so the answer comes from the file.
TEST(PrefStoreValues, WritingTheOtherTypeReplacesTheKey) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        auto store = PrefStore::open(path);
        store->setInt("int then float", 12);
        store->setFloat("int then float", 1.5f);
        store->setFloat("float then int", 2.5f);
        store->setInt("float then int", -3);
    }
    auto store = PrefStore::open(path);
    expectHolds(*store, {"int then float", 1.5f});
    expectHolds(*store, {"float then int", -3});
    const auto entries = store->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].isFloat); // "float then int"
    EXPECT_TRUE(entries[1].isFloat);  // "int then float"
    EXPECT_EQ(entries[1].floatValue, 1.5f);
}

// SQLite turns a bound NaN into NULL, so this value cannot be taken for granted like other floats.
// Only its being a NaN is checked, not its bits.
TEST(PrefStoreValues, NanSurvivesReopen) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    LogCapture cap;
    // The temporary store closes at the end of this statement, so the read below comes from the
    // file.
    PrefStore::open(path)->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    auto store = PrefStore::open(path);
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
    EXPECT_TRUE(cap.lines().empty());
}

} // namespace
} // namespace mw
