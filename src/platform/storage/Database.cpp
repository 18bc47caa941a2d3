/*
 * Wraps SQLite's C interface in two owning types, Database for the connection and Statement for a
 * prepared query. Both ways of opening go through openWith, which returns a connection or fills in
 * error. A query is prepared, bound, then stepped until Done or Error; reset readies it for new
 * values. A Statement reports failures to the Database it came from, so that object must stay
 * alive and in place while the statement is used.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <cctype>
#include <utility>

namespace mw {

namespace {

// A file name as a URI path: every byte but the plain ones percent-encoded, so no '?' or
// '#' in a folder's name is read as the start of URI parameters.
std::string uriPath(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        // Unsigned, so that bytes above 127 give valid indexes into kHex when shifted and masked.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            out += c;
        } else {
            // High half first: '?' is 0x3F and becomes "%3F", a space becomes "%20".
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

} // namespace

// name is what SQLite opens and may be a URI; path is the plain file path handed to the Database.
std::unique_ptr<Database> Database::openWith(const std::string& name, const std::string& path, int flags,
                                             std::string& error) {
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite hands back a handle even when opening fails; it carries the reason.
        error = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        return nullptr;
    }
    // Error codes now carry detail in their upper bits, so lastErrorIsDamage has to mask them.
    sqlite3_extended_result_codes(handle, 1);
    return std::unique_ptr<Database>(new Database(handle, path));
}

std::unique_ptr<Database> Database::open(const std::string& path, std::string& error) {
    return openWith(path, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
}

std::unique_ptr<Database> Database::openReadOnly(const std::string& path, bool immutable, std::string& error) {
    if (!immutable) return openWith(path, path, SQLITE_OPEN_READONLY, error);
    // With immutable=1 SQLite takes no locks and does not look for changes, so the file must not
    // be written to while it is open.
    return openWith("file:" + uriPath(path) + "?immutable=1", path, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
}

Database::~Database() {
    // Statements are finalized by their owners first; close_v2 copes if one was not.
    sqlite3_close_v2(db_);
}

// Runs several statements separated by semicolons and stops at the first that fails. Those before
// it keep their effect unless the caller opened a transaction.
bool Database::exec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        noteError(rc, message ? message : sqlite3_errstr(rc));
        // SQLite allocated the message; noteError has its own copy by now, so it can be freed.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Compiles only the first statement in sql. On failure the error is noted and an empty Statement
// comes back, so callers check valid() before binding.
Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        noteError(rc);
        sqlite3_finalize(stmt);
        return {};
    }
    return Statement(*this, stmt);
}

void Database::setCheckpointOnClose(bool on) {
    // SQLite's option is the negative one, hence the inverted value: 0 keeps the checkpoint on
    // close.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

bool Database::lastErrorIsDamage() const {
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = lastCode_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Database::noteError(int rc) { noteError(rc, sqlite3_errmsg(db_)); }

// A later success does not clear these, so they are meaningful only right after a call that
// failed.
void Database::noteError(int rc, std::string message) {
    lastCode_ = rc;
    error_ = std::move(message);
}

// The source is left with null pointers, so the SQLite statement is finalized once, by its new
// owner.
Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      bindError_(std::exchange(other.bindError_, 0)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // Releases the statement held so far before taking the other; finalizing null does
        // nothing.
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        bindError_ = std::exchange(other.bindError_, 0);
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so it need not outlive the
// call.
Statement& Statement::bindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty key needs a real (empty) string.
    const char* data = text.data() ? text.data() : "";
    noteBind(sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindInt(int index, std::int64_t value) {
    noteBind(sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::bindReal(int index, double value) {
    noteBind(sqlite3_bind_double(stmt_, index, value));
    return *this;
}

// Keeps the first failure of a chain of binds, so a later one does not hide the cause.
void Statement::noteBind(int rc) {
    if (rc != SQLITE_OK && bindError_ == 0) {
        bindError_ = rc;
        db_->noteError(rc, sqlite3_errstr(rc));
    }
}

Statement::Step Statement::step() {
    // Without this the query would run with NULL in place of the value that failed to bind.
    if (bindError_ != 0) return Step::Error;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    db_->noteError(rc);
    return Step::Error;
}

// sqlite3_reset alone keeps the old values, so the bindings are cleared too. Its return code only
// repeats the last step's error, which is already noted.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    bindError_ = 0;
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

// Columns count from 0, unlike parameters. NULL reads as 0, so use isNull where the difference
// matters.
std::int64_t Statement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::columnReal(int column) const { return sqlite3_column_double(stmt_, column); }

// The text is fetched before its length because fetching may convert the value and change the byte
// count. Using the length keeps embedded zero bytes; NULL gives an empty string.
std::string Statement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

} // namespace mw
