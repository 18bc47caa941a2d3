/*
 * Stores scores and one player profile through Database, and keeps working when the file does not.
 * open tries the given path, then memory, and always returns a book. If even memory fails, db_ is
 * null, which is why the public methods test it first and fall back to a plain answer. Statements
 * are prepared per call and finalized when they go out of scope.
 */
#include "platform/sdk/ScoreBook.h"

#include <ctime>

#include "platform/core/Log.h"
#include "platform/storage/Database.h"

namespace mw {

namespace {
// The check on id allows a single profile row, which playerName relies on. IF NOT EXISTS lets this
// run at every opening without touching stored rows.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores ("
    " id INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL, player TEXT NOT NULL,"
    " score INTEGER NOT NULL, posted_at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS leaderboard_scores_by_score ON leaderboard_scores (leaderboard, score DESC);"
    "CREATE TABLE IF NOT EXISTS player_profile ("
    " id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL, created_at INTEGER NOT NULL);";
} // namespace

ScoreBook::ScoreBook(std::unique_ptr<Database> db) : db_(std::move(db)) {}
// Defined here because the header only declares Database, and unique_ptr needs the full type to
// delete it.
ScoreBook::~ScoreBook() = default;

std::unique_ptr<ScoreBook> ScoreBook::open(const std::string& path) {
    std::string error;
    std::unique_ptr<Database> db = Database::open(path, error);
    if (db) {
        std::unique_ptr<ScoreBook> book(new ScoreBook(std::move(db)));
        if (book->createTables()) return book;
        // Read through the book, since db was moved into it.
        error = book->db_->error();
    }
    logLine("game services: the leaderboard in '" + path + "' cannot be used (" + error +
            "); scores are kept for this session only");
    db = Database::open(":memory:", error);
    std::unique_ptr<ScoreBook> book(new ScoreBook(std::move(db)));
    if (book->db_) book->createTables();
    return book;
}

// The timeout makes SQLite wait up to 2000 ms for another connection's lock before giving up. db_
// must not be null here.
bool ScoreBook::createTables() { return db_->exec("PRAGMA busy_timeout = 2000;") && db_->exec(kSchema); }

std::string ScoreBook::playerName(std::string_view nameForNewProfile) {
    if (!db_) return std::string(nameForNewProfile);
    // With a profile present the insert is ignored: if "Ann" is stored and "Ben" is passed, the
    // read below returns "Ann".
    Statement insert = db_->prepare("INSERT OR IGNORE INTO player_profile (id, name, created_at) VALUES (1, ?1, ?2)");
    if (insert.valid()) {
        insert.bindText(1, nameForNewProfile).bindInt(2, static_cast<std::int64_t>(std::time(nullptr)));
        if (insert.step() == Statement::Step::Error) logLine("game services: the player profile cannot be saved (" + db_->error() + ")");
    }
    Statement read = db_->prepare("SELECT name FROM player_profile WHERE id = 1");
    if (read.valid() && read.step() == Statement::Step::Row) return read.columnText(0);
    return std::string(nameForNewProfile);
}

bool ScoreBook::add(const ScoreEntry& entry) {
    if (!db_) return false;
    Statement insert = db_->prepare(
        "INSERT INTO leaderboard_scores (leaderboard, player, score, posted_at) VALUES (?1, ?2, ?3, ?4)");
    // A failed bind makes step return Error, so the one test for Done covers binding and writing.
    if (insert.valid()) {
        insert.bindText(1, entry.leaderboard).bindText(2, entry.player).bindInt(3, entry.score).bindInt(4, entry.postedAt);
        if (insert.step() == Statement::Step::Done) return true;
    }
    logLine("game services: the score cannot be saved (" + db_->error() + ")");
    return false;
}

std::vector<ScoreEntry> ScoreBook::top(std::string_view leaderboard, int limit) const {
    std::vector<ScoreEntry> out;
    if (!db_) return out;
    // Scores 50, 70, 50 posted in that order come out as 70, the first 50, the second 50. SQLite
    // treats a negative limit as no limit.
    Statement query = db_->prepare(
        "SELECT leaderboard, player, score, posted_at FROM leaderboard_scores"
        " WHERE ?1 = '' OR leaderboard = ?1 ORDER BY score DESC, id ASC LIMIT ?2");
    if (!query.valid()) return out;
    query.bindText(1, leaderboard).bindInt(2, limit);
    // An error part way ends the loop too, and the rows read so far are returned.
    while (query.step() == Statement::Step::Row)
        out.push_back({query.columnText(0), query.columnText(1), query.columnInt(2), query.columnInt(3)});
    return out;
}

} // namespace mw
