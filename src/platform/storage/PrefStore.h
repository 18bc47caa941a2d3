#pragma once
// The device's persistent key -> value store for settings and small game state. A key holds
// either an int or a float; a key never written, or read with the other type's getter,
// reads 0. Every write is committed to save.db at once, so a killed process loses nothing.
// Reads come from a copy held in memory. One thread uses a store at a time.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mw {

class Database;
class Statement;

class PrefStore {
public:
    // Opens or creates the store at `path`; ":memory:" gives a store that lives only in
    // this process. Never fails: a file that cannot be used leaves the store in memory.
    static std::unique_ptr<PrefStore> open(const std::string& path);

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    // Writing a key with the other type replaces it: the key now holds the new type.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);

    struct Entry {
        std::string key;
        bool isFloat;
        int intValue;
        float floatValue;
    };
    // Every stored key, sorted by key.
    std::vector<Entry> entries() const;

    const std::string& path() const { return path_; }
    // True when the file at path() could not be used, so this session's writes will not last.
    bool inMemoryFallback() const { return inMemoryFallback_; }
    // True when the file was read but cannot be written (a read-only file or folder): the
    // stored values are there, and this session's writes stay in memory.
    bool readOnly() const { return readOnly_; }

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

private:
    using Value = std::variant<int, float>;

    PrefStore(std::string path, std::unique_ptr<Database> db, bool inMemoryFallback, bool readOnly);
    bool load();
    void set(std::string_view key, Value value);

    std::string path_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Statement> upsert_;
    bool inMemoryFallback_;
    bool readOnly_;
    std::map<std::string, Value, std::less<>> cache_;
};

} // namespace mw
