#pragma once
// Checks scenes and templates completely: syntax, keys, component types, fields and their
// values, references, templates (unknown or in a cycle), layers. One checker reads each
// template once, so a template used by many instances is checked, and reports, once.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentRules.h"
#include "platform/content/detail/TemplateSource.h"
#include "platform/content/detail/Tree.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/SceneSettings.h"

namespace mw::content {

struct TemplateResult {
    Tree tree;
    ErrorList errors;
};

struct SceneResult {
    SceneSettings settings;
    Tree tree;
    ErrorList errors; // with those of every template the scene includes or can spawn
    // The templates the scene can spawn, directly or through one another, each checked here
    // as a spawn of it would be: with no errors, each is spawnable as it was read.
    std::vector<std::string> spawned;
};

class Checker final : public TemplateSource {
public:
    explicit Checker(const ContentFiles& files);

    std::shared_ptr<const SceneResult> scene(const std::string& name);
    // The template's own result: its file and the templates it includes.
    std::shared_ptr<const TemplateResult> templ(const std::string& name);
    // What stands in the way of spawning a template: its errors and those of every template
    // its fields can spawn in turn; with `layers`, also layer names outside that set; with
    // `requireFields`, required fields left empty (which an instance's override could fill,
    // but a spawn can't).
    ErrorList spawnable(const std::string& name, const std::set<std::string>* layers, bool requireFields);
    // The same for the template alone, without those it can spawn: for checking a whole
    // folder, where each of those is checked in turn anyway.
    ErrorList alone(const std::string& name, const std::set<std::string>* layers, bool requireFields);

    // "" when `name` is a listed scene or template, else why not.
    std::string whyNot(ContentKind kind, const std::string& name) const;

    const Tree* include(const std::string& name, const Where& where, Report& report) override;
    std::string whyNotTemplate(const std::string& name) const override { return whyNot(ContentKind::Template, name); }
    std::optional<Material> material(const std::string& name, const Where& where, Report& report) override;
    // The errors of one material file.
    ErrorList materialErrors(const std::string& name);
    // The templates and materials this checker has read so far, by name.
    std::vector<std::string> templatesRead() const;
    std::vector<std::string> materialsRead() const;

private:
    std::optional<Json> load(ContentKind kind, const std::string& name, Report& report);
    // Visits every template reachable through template references in `start`'s fields,
    // collecting the errors of broken ones into `errors`.
    void closure(const Tree& start, ErrorList& errors,
                 const std::function<void(const std::string&, const Tree&)>& visit);

    const ContentFiles& files_;
    std::vector<std::string> sceneNames_, templateNames_, materialNames_;
    std::map<std::string, std::shared_ptr<TemplateResult>> templates_;
    struct MaterialResult {
        std::optional<Material> material;
        ErrorList errors;
    };
    const MaterialResult& readMaterial(const std::string& name);
    std::map<std::string, MaterialResult> materials_;
    std::vector<std::string> inProgress_; // the chain of includes being read, for cycles
    ContentIndex index_;                  // what the game's field rules may ask
};

} // namespace mw::content
