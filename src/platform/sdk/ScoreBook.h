#pragma once
// The local game service's records in SQLite: the player's profile and every score posted to
// a leaderboard. It lives in save.db beside the preferences (its own tables), so the board
// survives restarts and a damaged file is handled once, by the store that opened it first.
// Every value goes in through a bound parameter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class Database;

struct ScoreEntry {
    std::string leaderboard;
    std::string player;
    std::int64_t score = 0;
    std::int64_t postedAt = 0; // unix seconds
};

class ScoreBook {
public:
    // ":memory:" keeps the records for this process only. A file that cannot be opened is
    // logged and the book works in memory.
    static std::unique_ptr<ScoreBook> open(const std::string& path);
    ~ScoreBook();

    // The name of the device's player, made on first use.
    std::string playerName(std::string_view nameForNewProfile);
    // False when the write failed (logged).
    bool add(const ScoreEntry& entry);
    // Best first; equal scores in the order they were posted. An empty id takes every board.
    std::vector<ScoreEntry> top(std::string_view leaderboard, int limit) const;

    ScoreBook(const ScoreBook&) = delete;
    ScoreBook& operator=(const ScoreBook&) = delete;

private:
    explicit ScoreBook(std::unique_ptr<Database> db);
    bool createTables();

    std::unique_ptr<Database> db_;
};

} // namespace mw
