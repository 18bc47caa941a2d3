#pragma once
// Scenes and templates written as JSON files (or texts), checked completely before anything
// is built: a scene with any error is refused with every error listed, one per line, and the
// running scene stays. See docs/scene-format.md for the format.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/core/ContentSource.h"

namespace mw {

namespace content {
class Checker;
}

struct ContentFileRef {
    ContentKind kind = ContentKind::Scene;
    std::string name;
    bool operator==(const ContentFileRef&) const = default;
};

struct ContentReport {
    int scenes = 0;
    int templates = 0;
    int materials = 0;
    std::vector<std::string> errors; // each once, in file order
};

class ContentLibrary : public ContentSource {
public:
    explicit ContentLibrary(std::unique_ptr<ContentFiles> files);
    ~ContentLibrary() override;
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    std::vector<std::string> sceneNames() const override;
    // Each call reads the files afresh, so an edited stage loads as it now is.
    std::optional<SceneBuilder> scene(const std::string& name, std::string& error) override;
    // Spawns reuse what the last scene load read.
    std::optional<TemplateBuilder> templ(const std::string& name, std::string& error) override;

    // Every error of one scene or template; empty when it loads. A template is checked as a
    // file of its own, its layers against those any scene lists.
    std::vector<std::string> checkScene(const std::string& name);
    std::vector<std::string> checkTemplate(const std::string& name);
    // Every scene, template and material, and the problems of listing the folders. Of a folder
    // on a base, its own templates and materials, and the base's those its scenes use.
    ContentReport checkAll();

    // The files a scene is made from: its own, every template it includes or can spawn, and
    // every material they name (those that exist; a missing one is an error of the scene).
    std::vector<ContentFileRef> filesOf(const std::string& scene);
    // Changes whenever the file is saved; "" when it is gone or the store can't tell.
    std::string stamp(const ContentFileRef& file) const { return files_->stamp(file.kind, file.name); }
    // How messages show the file.
    std::string displayPath(const ContentFileRef& file) const { return files_->displayPath(file.kind, file.name); }
    // Lists the folders again, so files made since are found.
    void relist() { files_->relist(); }

private:
    std::unique_ptr<ContentFiles> files_;
    std::shared_ptr<content::Checker> current_; // the reading the running scene came from
    // The templates the current reading has found spawnable. That check, of a template and of
    // every template it can spawn, reads nothing new once made (the reading keeps each template
    // it has read, and its lists of names are those it was made with), so it would find the
    // same again: a spawn of one of these is not checked again. A new reading starts with the
    // templates its scene can spawn, which the scene's check has checked just so.
    std::set<std::string, std::less<>> spawnsClean_;
};

} // namespace mw
