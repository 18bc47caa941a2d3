#include "platform/content/ContentLibrary.h"

#include <set>

#include "platform/content/detail/Checker.h"
#include "platform/content/detail/TreeBuilder.h"
#include "platform/core/World.h"

namespace mw {

namespace {

// Templates are spawned into scenes, so the layer names they may use are those some scene lists.
std::set<std::string> layersOfAllScenes(content::Checker& checker, const std::vector<std::string>& scenes,
                                        std::vector<std::string>* errors) {
    std::set<std::string> layers{"Default"};
    for (const auto& name : scenes) {
        const auto result = checker.scene(name);
        if (errors)
            for (const auto& line : result->errors.lines())
                errors->push_back(line);
        layers.insert(result->settings.layers.begin(), result->settings.layers.end());
    }
    return layers;
}

void appendNew(std::vector<std::string>& out, std::set<std::string>& seen, const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        if (seen.insert(line).second)
            out.push_back(line);
}

} // namespace

ContentLibrary::ContentLibrary(std::unique_ptr<ContentFiles> files) : files_(std::move(files)) {}
ContentLibrary::~ContentLibrary() = default;

std::vector<std::string> ContentLibrary::sceneNames() const { return files_->names(ContentKind::Scene); }

std::optional<SceneBuilder> ContentLibrary::scene(const std::string& name, std::string& error) {
    auto checker = std::make_shared<content::Checker>(*files_);
    std::shared_ptr<const content::SceneResult> result = checker->scene(name);
    if (!result->errors.empty()) {
        error = result->errors.joined();
        return std::nullopt;
    }
    current_ = std::move(checker);
    // The scene's check has checked each template it can spawn as a spawn would, together
    // with all that one can spawn in turn: a scene with no errors leaves them all spawnable.
    spawnsClean_ = {result->spawned.begin(), result->spawned.end()};
    return SceneBuilder([result, name](World& world) {
        world.settings() = result->settings;
        content::buildTree(world, result->tree, nullptr, "scene \"" + name + "\"");
    });
}

std::optional<TemplateBuilder> ContentLibrary::templ(const std::string& name, std::string& error) {
    if (!current_) {
        current_ = std::make_shared<content::Checker>(*files_);
        spawnsClean_.clear();
    }
    if (!spawnsClean_.contains(name)) {
        const ErrorList errors = current_->spawnable(name, nullptr, /*requireFields=*/true);
        if (!errors.empty()) {
            error = errors.joined();
            return std::nullopt;
        }
        spawnsClean_.insert(name);
    }
    std::shared_ptr<const content::TemplateResult> result = current_->templ(name);
    return TemplateBuilder([result, name](World& world, SceneObject& root) {
        content::buildTree(world, result->tree, &root, "template \"" + name + "\"");
    });
}

std::vector<std::string> ContentLibrary::checkScene(const std::string& name) {
    content::Checker checker(*files_);
    return checker.scene(name)->errors.lines();
}

std::vector<std::string> ContentLibrary::checkTemplate(const std::string& name) {
    content::Checker checker(*files_);
    const auto layers = layersOfAllScenes(checker, files_->names(ContentKind::Scene), nullptr);
    return checker.spawnable(name, &layers, /*requireFields=*/false).lines();
}

std::vector<ContentFileRef> ContentLibrary::filesOf(const std::string& scene) {
    content::Checker checker(*files_);
    checker.scene(scene);
    std::vector<ContentFileRef> files{{ContentKind::Scene, scene}};
    for (const auto& name : checker.templatesRead())
        if (checker.whyNot(ContentKind::Template, name).empty())
            files.push_back({ContentKind::Template, name});
    for (const auto& name : checker.materialsRead())
        if (checker.whyNot(ContentKind::Material, name).empty())
            files.push_back({ContentKind::Material, name});
    return files;
}

ContentReport ContentLibrary::checkAll() {
    ContentReport report;
    content::Checker checker(*files_);
    const auto scenes = files_->names(ContentKind::Scene);
    // A base's templates and materials are checked as the scenes use them, against these
    // scenes' layers; on their own they are the base folder's to check.
    const auto templates = files_->ownNames(ContentKind::Template);
    report.scenes = static_cast<int>(scenes.size());
    report.templates = static_cast<int>(templates.size());
    report.errors = files_->listingProblems();
    std::vector<std::string> sceneErrors;
    const auto layers = layersOfAllScenes(checker, scenes, &sceneErrors);
    std::set<std::string> seen(report.errors.begin(), report.errors.end());
    appendNew(report.errors, seen, sceneErrors);
    // Each template once: what one can spawn is in the folder and gets its own turn, so
    // following spawn references from every template would check a chain of n templates
    // n times over.
    for (const auto& name : templates)
        appendNew(report.errors, seen, checker.alone(name, &layers, /*requireFields=*/false).lines());
    const auto materials = files_->ownNames(ContentKind::Material);
    report.materials = static_cast<int>(materials.size());
    for (const auto& name : materials)
        appendNew(report.errors, seen, checker.materialErrors(name).lines());
    return report;
}

} // namespace mw
