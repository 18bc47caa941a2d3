/*
 * Serves content texts from folders on disk, with an optional base folder beneath the first.
 * Construction reads base.json once and picks one of three stores: a plain folder, a folder
 * layered over its base, or a folder whose base.json is faulty, which is reported as a listing
 * problem. The last two pass their work to plain folders. A plain folder lists its files into
 * sorted vectors when made, and names, reads and stamps go by those lists, so a file added later
 * is unknown until relist runs.
 */
#include "platform/content/FileContent.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/JsonDocument.h"

namespace mw {

namespace fs = std::filesystem;

namespace {

const char* subfolder(ContentKind kind) {
    switch (kind) {
    case ContentKind::Scene: return "scenes";
    case ContentKind::Template: return "templates";
    case ContentKind::Material: return "materials";
    }
    return "";
}

// The lists are a snapshot of the folder, while texts and stamps are fetched from disk at each
// call.
class DirectoryFiles final : public ContentFiles {
public:
    explicit DirectoryFiles(const std::string& dir) : dir_(dir) { relist(); }

    void relist() override {
        // Emptied first, so listing again neither doubles names nor keeps old problems, and a
        // folder that has gone leaves empty lists.
        scenes_.clear(), templates_.clear(), materials_.clear(), problems_.clear();
        std::error_code ec;
        if (!fs::is_directory(dir_, ec)) {
            problems_.push_back(dir_.generic_string() + ": not a folder");
            return;
        }
        // One of the two is enough, and the listing below still runs when both are absent.
        if (!fs::is_directory(dir_ / "scenes", ec) && !fs::is_directory(dir_ / "templates", ec))
            problems_.push_back(dir_.generic_string() + ": not a content folder (it has neither scenes/ nor templates/)");
        list(ContentKind::Scene, scenes_);
        list(ContentKind::Template, templates_);
        list(ContentKind::Material, materials_);
    }

    std::vector<std::string> names(ContentKind kind) const override { return listed(kind); }

    std::optional<std::string> read(ContentKind kind, const std::string& name, std::string& error) const override {
        // Only a listed name is joined to the folder, so no text a caller passes becomes a path.
        const auto& names = listed(kind);
        // The binary search relies on list() having sorted the names.
        if (!std::binary_search(names.begin(), names.end(), name)) {
            error = std::string("no ") + kindWord(kind) + " file of that name";
            return std::nullopt;
        }
        // A listed file can have been removed since the listing, so opening it can still fail.
        std::ifstream in(file(kind, name), std::ios::binary);
        if (!in) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) {
            error = "reading failed";
            return std::nullopt;
        }
        // An empty file ends here with an empty string, which counts as read; only nullopt means
        // failure.
        return text.str();
    }

    std::string displayPath(ContentKind kind, const std::string& name) const override {
        return file(kind, name).lexically_normal().generic_string();
    }

    std::string folder(ContentKind kind) const override {
        return (dir_ / subfolder(kind)).lexically_normal().generic_string();
    }

    std::vector<std::string> listingProblems() const override { return problems_; }

    std::string stamp(ContentKind kind, const std::string& name) const override {
        const auto& names = listed(kind);
        if (!std::binary_search(names.begin(), names.end(), name)) return {};
        std::error_code ec;
        const auto time = fs::last_write_time(file(kind, name), ec);
        if (ec) return {};
        const auto size = fs::file_size(file(kind, name), ec);
        if (ec) return {};
        // Joining both lets a save that leaves the time unchanged still show when the size
        // differs: time 500 and size 20 give "500/20", and one more byte gives "500/21".
        return std::to_string(time.time_since_epoch().count()) + "/" + std::to_string(size);
    }

private:
    const std::vector<std::string>& listed(ContentKind kind) const {
        return kind == ContentKind::Scene ? scenes_ : kind == ContentKind::Template ? templates_ : materials_;
    }

    // The extension is appended, not replaced, so the name "a.b" gives "a.b.json", whose stem in
    // list() is "a.b" again.
    fs::path file(ContentKind kind, const std::string& name) const { return dir_ / subfolder(kind) / (name + ".json"); }

    void list(ContentKind kind, std::vector<std::string>& out) {
        const fs::path folderPath = dir_ / subfolder(kind);
        std::error_code ec;
        // A missing subfolder just leaves its list empty; a folder without materials, say, is no
        // problem.
        if (!fs::exists(folderPath, ec))
            return;
        fs::directory_iterator it(folderPath, ec), end;
        if (ec) {
            problems_.push_back(folder(kind) + ": can't be listed: " + ec.message());
            return;
        }
        for (; it != end; it.increment(ec)) {
            if (ec) {
                problems_.push_back(folder(kind) + ": listing stopped: " + ec.message());
                break;
            }
            const fs::path& p = it->path();
            // A type query that fails skips just this entry. Its separate error code keeps that
            // failure from being taken for one of the listing itself.
            std::error_code typeError;
            if (p.extension() != ".json" || !it->is_regular_file(typeError))
                continue;
            const std::string stem = p.stem().string();
            // "a..b.json" has the stem "a..b", which is refused as a name, so the file is reported
            // instead of silently left out.
            if (isContentName(stem))
                out.push_back(stem);
            else
                problems_.push_back(p.lexically_normal().generic_string() + ": not usable as a " + kindWord(kind) +
                                    " name (it has \"..\" or a '\\' in it, or is empty); rename the file");
        }
        // Directory order is unspecified, and the binary searches and the merge with a base both
        // need sorted names.
        std::sort(out.begin(), out.end());
    }

    fs::path dir_;
    std::vector<std::string> scenes_, templates_, materials_;
    std::vector<std::string> problems_;
};

// A folder's own files over those of its base: scenes only from the folder, templates and
// materials from the folder first, then from the base.
class LayeredFiles final : public ContentFiles {
public:
    LayeredFiles(const std::string& dir, const std::string& base) : own_(dir), base_(base) {}

    void relist() override {
        own_.relist();
        base_.relist();
    }

    std::vector<std::string> names(ContentKind kind) const override {
        std::vector<std::string> out = own_.names(kind);
        if (kind == ContentKind::Scene) return out;
        const std::vector<std::string> shared = base_.names(kind);
        std::vector<std::string> merged;
        // Both inputs must be sorted. A name in both comes out once: {a, b} over {b, c} gives {a,
        // b, c}.
        std::set_union(out.begin(), out.end(), shared.begin(), shared.end(), std::back_inserter(merged));
        return merged;
    }

    std::vector<std::string> ownNames(ContentKind kind) const override { return own_.names(kind); }

    std::optional<std::string> read(ContentKind kind, const std::string& name, std::string& error) const override {
        // The folder is chosen by its listing alone: when the own file is listed but can't be
        // read, the error is returned and the base's file of that name is not tried.
        return holder(kind, name).read(kind, name, error);
    }

    std::string displayPath(ContentKind kind, const std::string& name) const override {
        return holder(kind, name).displayPath(kind, name);
    }

    std::string folder(ContentKind kind) const override {
        if (kind == ContentKind::Scene) return own_.folder(kind);
        // A shared kind can come from either place, so messages name both, own folder first.
        return own_.folder(kind) + " or " + base_.folder(kind);
    }

    std::vector<std::string> listingProblems() const override {
        std::vector<std::string> out = own_.listingProblems();
        for (const std::string& problem : base_.listingProblems()) out.push_back(problem);
        return out;
    }

    std::string stamp(ContentKind kind, const std::string& name) const override {
        return holder(kind, name).stamp(kind, name);
    }

private:
    // The folder whose file a name is: the own one unless only the base has it.
    const ContentFiles& holder(ContentKind kind, const std::string& name) const {
        // The base's scenes are never consulted, so a scene that only the base has is refused by
        // the own folder's read.
        if (kind == ContentKind::Scene) return own_;
        const auto mine = own_.names(kind);
        if (std::binary_search(mine.begin(), mine.end(), name)) return own_;
        const auto shared = base_.names(kind);
        // A name in neither folder falls to the own one, so its error and displayed path point
        // where a new file would go.
        return std::binary_search(shared.begin(), shared.end(), name) ? static_cast<const ContentFiles&>(base_) : own_;
    }

    DirectoryFiles own_;
    DirectoryFiles base_;
};

// The folder alone, with what is wrong with its base.json added to its listing problems.
class FolderWithBrokenBase final : public ContentFiles {
public:
    // The problem is kept as given. Listing again does not read base.json again, so it stays for
    // as long as this store lives.
    FolderWithBrokenBase(const std::string& dir, std::string problem) : own_(dir), problem_(std::move(problem)) {}
    void relist() override { own_.relist(); }
    std::vector<std::string> names(ContentKind kind) const override { return own_.names(kind); }
    std::optional<std::string> read(ContentKind kind, const std::string& name, std::string& error) const override {
        return own_.read(kind, name, error);
    }
    std::string displayPath(ContentKind kind, const std::string& name) const override {
        return own_.displayPath(kind, name);
    }
    std::string folder(ContentKind kind) const override { return own_.folder(kind); }
    std::vector<std::string> listingProblems() const override {
        std::vector<std::string> out = own_.listingProblems();
        out.push_back(problem_);
        return out;
    }
    std::string stamp(ContentKind kind, const std::string& name) const override { return own_.stamp(kind, name); }

private:
    DirectoryFiles own_;
    std::string problem_;
};

// No base with an empty error means there is no base.json, and the folder stands alone; no base
// with an error means the file is there but unusable. The folder's own files are served in each
// case.
std::unique_ptr<ContentFiles> filesIn(const std::string& contentDir) {
    std::string error;
    const std::optional<std::string> base = baseFolder(contentDir, error);
    if (base) return std::make_unique<LayeredFiles>(contentDir, *base);
    if (!error.empty()) return std::make_unique<FolderWithBrokenBase>(contentDir, error);
    return std::make_unique<DirectoryFiles>(contentDir);
}

} // namespace

std::optional<std::string> baseFolder(const std::string& contentDir, std::string& error) {
    error.clear();
    const fs::path file = fs::path(contentDir) / "base.json";
    const std::string shown = file.lexically_normal().generic_string();
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open is caught here too: the stream stays failed and the copy above adds nothing.
    if (!in) {
        error = shown + ": can't be read";
        return std::nullopt;
    }
    ErrorList errors;
    Report report(shown, errors);
    const std::optional<Json> json = parseJson(text.str(), report);
    if (!json) {
        // The caller takes a single problem, so just the first parse error is passed on.
        error = errors.empty() ? shown + ": not JSON" : errors.lines().front();
        return std::nullopt;
    }
    // The order of the tests matters: the value is looked up only once this is known to be an
    // object holding that key. A second key is refused as well, even beside a valid base.
    if (!json->is_object() || json->size() != 1 || !json->contains("base") || !(*json)["base"].is_string()) {
        error = shown + ": expected {\"base\": \"path/to/a/content/folder\"}, got " + describe(*json);
        return std::nullopt;
    }
    // With the folder "game/extra" and the path "../content", the join below gives
    // "game/extra/../content", normalised to "game/content". An absolute path replaces the folder
    // altogether.
    const std::string path = (*json)["base"].get<std::string>();
    if (path.empty()) {
        error = shown + ": \"base\" names no folder; give the path of a content folder";
        return std::nullopt;
    }
    // A relative path is from this folder, so a checkout works wherever it is.
    const fs::path base = (fs::path(contentDir) / path).lexically_normal();
    // Just templates/ is required, since a base's scenes are not used; a base without materials/
    // is accepted.
    if (!fs::is_directory(base / "templates", ec)) {
        error = shown + ": the base " + base.generic_string() + " is not a content folder (it has no templates/)";
        return std::nullopt;
    }
    // Bases go one level deep, so there is no chain to follow and no loop to guard against. A
    // folder naming itself as "." is refused here too, as its own base.json is found.
    if (fs::exists(base / "base.json", ec)) {
        error = shown + ": the base " + base.generic_string() + " has a base of its own; a base must be a folder on its own";
        return std::nullopt;
    }
    return base.generic_string();
}

// The choice of store is made once, here. A base.json added or changed later takes effect with a
// new FileContent, not with relist.
FileContent::FileContent(const std::string& contentDir) : ContentLibrary(filesIn(contentDir)) {}

} // namespace mw
