#include "platform/storage/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"

namespace mw {

namespace {

namespace fs = std::filesystem;

// Marks a SQLite file as ours, so another program's database is never mistaken for a save.
constexpr std::int64_t kApplicationId = 0x4d57534b;
constexpr std::int64_t kFormatVersion = 1;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

enum class Kind { Fresh, Ours, Foreign, Damaged, Unreadable };

struct Verdict {
    Kind kind;
    std::string reason;
};

Verdict failure(const Database& db) {
    if (db.lastErrorIsDamage()) return {Kind::Damaged, "is damaged (" + db.error() + ")"};
    return {Kind::Unreadable, "cannot be read (" + db.error() + ")"};
}

bool readInt(Database& db, std::string_view sql, std::int64_t& out) {
    Statement query = db.prepare(sql);
    if (!query.valid() || query.step() != Statement::Step::Row) return false;
    out = query.columnInt(0);
    return true;
}

// Looks at the file without changing it; the caller turns checkpoints back on once the
// file is known to be ours.
Verdict inspect(Database& db) {
    db.setCheckpointOnClose(false);
    {
        // The file is small, so checking every page on open is cheap and catches damage
        // before any table's code trips over it. The full check, since a damaged index
        // passes the quick one and then refuses every write for good.
        Statement check = db.prepare("PRAGMA integrity_check(1)");
        if (!check.valid() || check.step() != Statement::Step::Row) return failure(db);
        const std::string result = check.columnText(0);
        if (result != "ok") return {Kind::Damaged, "is damaged (" + result + ")"};
    }
    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    std::int64_t objects = 0;
    if (!readInt(db, "PRAGMA application_id", applicationId) ||
        !readInt(db, "PRAGMA user_version", version) ||
        !readInt(db, "SELECT count(*) FROM sqlite_master", objects))
        return failure(db);
    if (applicationId == 0 && objects == 0) return {Kind::Fresh, {}};
    if (applicationId != kApplicationId) return {Kind::Foreign, "is not a save file of this game"};
    if (version != kFormatVersion)
        return {Kind::Foreign, "has a format this build does not know (version " + std::to_string(version) + ")"};
    return {Kind::Ours, {}};
}

bool taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* suffix : kCompanions)
        if (fs::exists(fs::symlink_status(name + suffix, ec))) return true;
    return false;
}

// Renames the file and its SQLite companions to a name no file has yet; rename would
// silently replace an existing target, and these are the player's bytes.
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
    const std::string stem = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string target = stem;
    for (int n = 2; taken(target); ++n) target = stem + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A journal left beside the new file would be replayed into it, so each must follow.
    for (const char* suffix : kCompanions) {
        const std::string companion = path + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, target + suffix, ec);
        if (ec) {
            error = "moved it to " + target + " but not " + companion + ": " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

SaveFile fallBackToMemory(const std::string& path, const std::string& why) {
    logLine("save file " + path + " " + why + "; nothing will be saved this session");
    std::string error;
    return {Database::open(":memory:", error), true, false};
}

// An existing file that cannot be written, or whose folder cannot take the -wal and -shm
// SQLite keeps beside it (a read-only data folder or disk). Such a file is still read.
bool existsReadOnly(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    return faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0 ||
           faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

// Commits in a -wal that the file itself does not hold yet, as a killed game leaves them.
bool walHoldsCommits(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

// The unlocks and the best score of a read-only file are the player's: play with them, write
// nothing, and say so once.
SaveFile openForReading(const std::string& path) {
    std::unique_ptr<Database> db;
    auto tryOpen = [&path, &db](bool immutable) -> Verdict {
        std::string error;
        auto opened = Database::openReadOnly(path, immutable, error);
        if (!opened) return {Kind::Unreadable, "cannot be opened (" + error + ")"};
        const Verdict verdict = inspect(*opened);
        if (verdict.kind == Kind::Ours || verdict.kind == Kind::Fresh) db = std::move(opened);
        return verdict;
    };
    Verdict verdict = tryOpen(false);
    // Without a -shm, which a read-only folder cannot take, SQLite reads a WAL-mode file only
    // as immutable, which ignores the -wal: safe only when the -wal holds nothing.
    if (verdict.kind == Kind::Unreadable && !walHoldsCommits(path)) verdict = tryOpen(true);
    if (!db) {
        const bool damaged = verdict.kind == Kind::Damaged || verdict.kind == Kind::Foreign;
        return fallBackToMemory(path, verdict.reason + (damaged ? " and, as it cannot be written, cannot be moved aside"
                                                                : ""));
    }
    logLine("save file " + path + " cannot be written; playing with what it holds, and nothing new will be saved "
            "this session");
    return {std::move(db), false, true};
}

} // namespace

SaveFile openSaveFile(const std::string& path) {
    if (existsReadOnly(path)) return openForReading(path);
    std::string error;
    auto db = Database::open(path, error);
    if (!db) return fallBackToMemory(path, "cannot be opened (" + error + ")");

    Verdict verdict = inspect(*db);
    if (verdict.kind == Kind::Damaged || verdict.kind == Kind::Foreign) {
        db.reset();
        const auto movedTo = moveAside(path, error);
        if (!movedTo) return fallBackToMemory(path, verdict.reason + " and could not be moved aside (" + error + ")");
        logLine("save file " + path + " " + verdict.reason + "; moved it to " + *movedTo + " and started a new one");
        db = Database::open(path, error);
        if (!db) return fallBackToMemory(path, "cannot be opened (" + error + ")");
        verdict = inspect(*db);
    }
    if (verdict.kind != Kind::Fresh && verdict.kind != Kind::Ours) return fallBackToMemory(path, verdict.reason);
    db->setCheckpointOnClose(true);

    if (verdict.kind == Kind::Fresh &&
        !db->exec("BEGIN; PRAGMA application_id = " + std::to_string(kApplicationId) +
                  "; PRAGMA user_version = " + std::to_string(kFormatVersion) + "; COMMIT;"))
        return fallBackToMemory(path, "cannot be written (" + db->error() + ")");

    // In WAL mode every commit is handed to the operating system before the write returns,
    // so a killed process loses nothing; NORMAL skips only the fsync, which matters for a
    // power cut, not for a kill.
    if (!db->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"))
        return fallBackToMemory(path, "cannot be set up (" + db->error() + ")");
    return {std::move(db), false, false};
}

} // namespace mw
