// libFuzzer entry: the preference store opened on a save file of arbitrary bytes (and, after
// a line "---WAL---", a -wal beside it). Whatever the file holds, opening never crashes, the
// store answers reads, and a value written to a store that kept its file is there when the
// file is opened again. Run with `make fuzz`.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/PrefStore.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "pref store fuzz: %s\n", what);
    std::abort();
}

// In memory when the system has such a folder: each run makes, moves and removes files, which
// on a disk is some thirty times slower.
const fs::path& folder() {
    static const fs::path dir = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "mw-prefs-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fail("no temporary folder");
        return fs::path(pattern);
    }();
    return dir;
}

void write(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mw::deviceLog().setEcho(false); // every damaged file logs its line; thousands a second drown the fuzzer's output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mw::deviceLog().clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path& dir = folder();
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const fs::path db = dir / "save.db";
    const auto split = input.find("\n---WAL---\n");
    write(db, input.substr(0, split));
    if (split != std::string_view::npos) write(dir / "save.db-wal", input.substr(split + 11));

    bool kept = false;
    {
        auto store = mw::PrefStore::open(db.string());
        for (const auto& e : store->entries()) {
            if (e.isFloat) {
                if (store->getInt(e.key) != 0) fail("a float key reads as an int");
            } else if (store->getInt(e.key) != e.intValue) {
                fail("a key reads other than it is listed");
            }
        }
        store->setInt("fuzz-written", 7);
        if (store->getInt("fuzz-written") != 7) fail("a written value is not read back");
        kept = !store->inMemoryFallback() && !store->readOnly();
    }
    if (kept && mw::PrefStore::open(db.string())->getInt("fuzz-written") != 7)
        fail("a value written to the file is gone when it is opened again");
    return 0;
}
