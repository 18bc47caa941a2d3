#pragma once
// One SQLite connection and its prepared statements, owned RAII-style. Every value that
// comes from outside goes in through a bound parameter; SQL text is always our own.
// Game code never sees SQLite itself, so only forward declarations live here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace mw {

class Database;

// A prepared statement. It must not outlive the Database that made it.
class Statement {
public:
    enum class Step { Row, Done, Error };

    Statement() = default;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool valid() const { return stmt_ != nullptr; }

    // Parameter indexes start at 1, as SQLite numbers them. A failed bind makes the next
    // step() report Error, so callers check once per statement rather than per value.
    Statement& bindText(int index, std::string_view text);
    Statement& bindInt(int index, std::int64_t value);
    Statement& bindReal(int index, double value);

    // On Error the reason is in the owning Database's error().
    Step step();
    // Readies the statement to run again with fresh bindings.
    void reset();

    bool isNull(int column) const;
    std::int64_t columnInt(int column) const;
    double columnReal(int column) const;
    std::string columnText(int column) const;

private:
    friend class Database;
    Statement(Database& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}
    void noteBind(int rc);

    Database* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int bindError_ = 0;
};

class Database {
public:
    // Opens (creating if missing) a database file, or ":memory:". Null on failure, with
    // SQLite's reason in `error`.
    static std::unique_ptr<Database> open(const std::string& path, std::string& error);
    // Opens an existing file for reading only. `immutable` also promises SQLite that nothing
    // changes the file meanwhile, so it needs no lock and no -shm beside it: the only way to
    // read a WAL-mode file in a folder that cannot be written, where no -shm exists.
    static std::unique_ptr<Database> openReadOnly(const std::string& path, bool immutable, std::string& error);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs SQL that binds nothing (schema, pragmas); rows it yields are ignored.
    bool exec(const std::string& sql);
    // An invalid Statement on failure, with the reason in error().
    Statement prepare(std::string_view sql);

    // SQLite folds the WAL into the file and deletes it when the last connection closes.
    // Switched off while a file is only being looked at, so a file that proves not to be
    // ours keeps its WAL as it was.
    void setCheckpointOnClose(bool on);

    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    // True when the last failure says the file's bytes are not a sound database, as
    // opposed to a passing trouble such as a lock or a full disk.
    bool lastErrorIsDamage() const;

private:
    friend class Statement;
    Database(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    static std::unique_ptr<Database> openWith(const std::string& name, const std::string& path, int flags,
                                              std::string& error);
    void noteError(int rc);
    void noteError(int rc, std::string message);

    sqlite3* db_;
    std::string path_;
    std::string error_;
    int lastCode_ = 0;
};

} // namespace mw
