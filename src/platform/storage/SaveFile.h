#pragma once
// Opening the game's save database (save.db), which the preference store and later tables
// share. A file that is damaged or belongs to something else is moved aside, never
// deleted, and a fresh one takes its place; a file that cannot be opened at all leaves the
// session running on an in-memory database.
#include <memory>
#include <string>

#include "platform/storage/Database.h"

namespace mw {

struct SaveFile {
    // Null only if not even an in-memory database could be made.
    std::unique_ptr<Database> db;
    // True when the file at the asked path could not be used, so nothing will persist.
    bool inMemory = false;
    // True when the file (or its folder) cannot be written: `db` reads it as it is, and
    // nothing may be written to it.
    bool readOnly = false;
};

// Logs exactly one line when it moves a file aside, falls back to memory or opens a file
// that cannot be written for reading only; none otherwise.
SaveFile openSaveFile(const std::string& path);

} // namespace mw
