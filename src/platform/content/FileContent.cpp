#include "platform/content/FileContent.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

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

class DirectoryFiles final : public ContentFiles {
public:
    explicit DirectoryFiles(const std::string& dir) : dir_(dir) { relist(); }

    void relist() override {
        scenes_.clear(), templates_.clear(), materials_.clear(), problems_.clear();
        std::error_code ec;
        if (!fs::is_directory(dir_, ec)) {
            problems_.push_back(dir_.generic_string() + ": not a folder");
            return;
        }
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
        if (!std::binary_search(names.begin(), names.end(), name)) {
            error = std::string("no ") + kindWord(kind) + " file of that name";
            return std::nullopt;
        }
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
        return std::to_string(time.time_since_epoch().count()) + "/" + std::to_string(size);
    }

private:
    const std::vector<std::string>& listed(ContentKind kind) const {
        return kind == ContentKind::Scene ? scenes_ : kind == ContentKind::Template ? templates_ : materials_;
    }

    fs::path file(ContentKind kind, const std::string& name) const { return dir_ / subfolder(kind) / (name + ".json"); }

    void list(ContentKind kind, std::vector<std::string>& out) {
        const fs::path folderPath = dir_ / subfolder(kind);
        std::error_code ec;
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
            std::error_code typeError;
            if (p.extension() != ".json" || !it->is_regular_file(typeError))
                continue;
            const std::string stem = p.stem().string();
            if (isContentName(stem))
                out.push_back(stem);
            else
                problems_.push_back(p.lexically_normal().generic_string() + ": not usable as a " + kindWord(kind) +
                                    " name (it has \"..\" or a '\\' in it, or is empty); rename the file");
        }
        std::sort(out.begin(), out.end());
    }

    fs::path dir_;
    std::vector<std::string> scenes_, templates_, materials_;
    std::vector<std::string> problems_;
};

} // namespace

FileContent::FileContent(const std::string& contentDir)
    : ContentLibrary(std::make_unique<DirectoryFiles>(contentDir)) {}

} // namespace mw
