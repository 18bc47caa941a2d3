/*
 * Keeps an in-memory map of int-or-float values in step with a prefs table. Opening reads the
 * whole table into the map; from then on the getters and entries() use only the map, while the
 * setters change the map first and then write the same value through one prepared upsert. A null
 * upsert_ marks a store that does not save, so a write then ends at the map.
 */
#include "platform/storage/PrefStore.h"

#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/SaveFile.h"

namespace mw {

namespace {

// `value` has no declared type so each row keeps the SQLite type it was written with.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " is_float INTEGER NOT NULL,"
    " value)";

// One statement serves new and existing keys. On a conflict it replaces is_float together with
// value, so a key that changes type is not read back as its old one.
constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, is_float, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET is_float = excluded.is_float, value = excluded.value";

} // namespace

PrefStore::PrefStore(std::string path, std::unique_ptr<Database> db, bool inMemoryFallback, bool readOnly)
    : path_(std::move(path)), db_(std::move(db)), inMemoryFallback_(inMemoryFallback), readOnly_(readOnly) {}

// Defined here because the header only forward-declares Database and Statement, and unique_ptr
// needs the complete types to delete them.
PrefStore::~PrefStore() = default;

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path) {
    SaveFile file = openSaveFile(path);
    std::unique_ptr<PrefStore> store(new PrefStore(path, std::move(file.db), file.inMemory, file.readOnly));
    if (store->db_ && !store->load()) {
        logLine("preferences in " + path + " cannot be loaded (" + store->db_->error() +
                "); nothing will be saved this session");
        // Drops the rows read before the failure, so the session starts empty rather than with
        // part of the settings. The statement goes before the database, which it must not outlive.
        store->cache_.clear();
        store->upsert_.reset();
        store->db_.reset();
        store->inMemoryFallback_ = true;
    }
    return store;
}

bool PrefStore::load() {
    if (readOnly_) {
        // A file that cannot be written gets no table; one without it holds no preferences.
        Statement table = db_->prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (!table.valid()) return false;
        const Statement::Step found = table.step();
        if (found == Statement::Step::Error) return false;
        if (found == Statement::Step::Done) return true;
    } else if (!db_->exec(kSchema)) {
        return false;
    }
    Statement rows = db_->prepare("SELECT key, is_float, value FROM prefs");
    if (!rows.valid()) return false;
    Statement::Step step;
    // The flag in column 1 picks the type: (0, 120) loads as int 120, (1, 0.5) as float 0.5.
    while ((step = rows.step()) == Statement::Step::Row) {
        Value value;
        if (rows.columnInt(1) == 0)
            value = static_cast<int>(rows.columnInt(2));
        else if (rows.isNull(2))
            value = std::numeric_limits<float>::quiet_NaN(); // SQLite keeps a NaN as NULL
        else
            value = static_cast<float>(rows.columnReal(2));
        cache_.insert_or_assign(rows.columnText(0), value);
    }
    // The loop also ends on Error, and a partly read table must not pass for a full one.
    if (step != Statement::Step::Done) return false;
    if (readOnly_) return true;
    upsert_ = std::make_unique<Statement>(db_->prepare(kUpsert));
    return upsert_->valid();
}

int PrefStore::getInt(std::string_view key) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

float PrefStore::getFloat(std::string_view key) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return 0.0f;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : 0.0f;
}

void PrefStore::setInt(std::string_view key, int value) { set(key, value); }

void PrefStore::setFloat(std::string_view key, float value) { set(key, value); }

void PrefStore::set(std::string_view key, Value value) {
    const auto it = cache_.find(key);
    if (it != cache_.end())
        it->second = value;
    else
        cache_.emplace(std::string(key), value);
    if (!upsert_) return;

    // A failed bind shows up as an Error from step(), so the one check below covers all three
    // values.
    upsert_->bindText(1, key);
    if (const int* i = std::get_if<int>(&value))
        upsert_->bindInt(2, 0).bindInt(3, *i);
    else
        upsert_->bindInt(2, 1).bindReal(3, std::get<float>(value));
    const bool saved = upsert_->step() == Statement::Step::Done;
    // Readies the shared statement for the next write, after a failure too.
    upsert_->reset();
    if (!saved)
        logLine("preference \"" + std::string(key) + "\" could not be saved to " + path_ + " (" +
                db_->error() + "); it is kept for this session only");
}

std::vector<PrefStore::Entry> PrefStore::entries() const {
    std::vector<Entry> out;
    out.reserve(cache_.size());
    for (const auto& [key, value] : cache_) {
        // Exactly one of the two pointers is set, so the other type's field reads 0: an int 120
        // gives isFloat false, intValue 120, floatValue 0.
        const int* i = std::get_if<int>(&value);
        const float* f = std::get_if<float>(&value);
        out.push_back({key, f != nullptr, i ? *i : 0, f ? *f : 0.0f});
    }
    return out;
}

} // namespace mw
