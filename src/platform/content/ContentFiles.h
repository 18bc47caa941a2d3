#pragma once
// Where the text of scenes, templates and materials comes from. A name is never a path: a store reads
// only the names it lists, and a name that could reach outside its folder is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

enum class ContentKind { Scene, Template, Material };

class ContentFiles {
public:
    virtual ~ContentFiles() = default;
    // Sorted.
    virtual std::vector<std::string> names(ContentKind kind) const = 0;
    // Those of `names` that are the folder's own files, not its base's (FileContent.h); sorted.
    virtual std::vector<std::string> ownNames(ContentKind kind) const { return names(kind); }
    // The text of a listed name, or nothing with `error` saying why.
    virtual std::optional<std::string> read(ContentKind kind, const std::string& name, std::string& error) const = 0;
    // How messages show a file ("content/scenes/Stage1.json") and its folder ("content/scenes").
    virtual std::string displayPath(ContentKind kind, const std::string& name) const = 0;
    virtual std::string folder(ContentKind kind) const = 0;
    // What listing found wrong: an unreadable folder, a file whose name can't be a content name.
    virtual std::vector<std::string> listingProblems() const { return {}; }
    // A text that changes whenever the file is saved (for a folder: its time and size); "" when
    // the store can't tell or the file is gone.
    virtual std::string stamp(ContentKind, const std::string&) const { return {}; }
    // Lists the folders again, so files made or removed since are seen.
    virtual void relist() {}
};

// A name a content file may have: not empty, and no '/', '\\', "..", or NUL in it.
bool isContentName(std::string_view name);

const char* kindWord(ContentKind kind); // "scene", "template" or "material"

} // namespace mw
