/*
 * Reads scenes, templates and materials into checked results, gathering errors instead of stopping
 * at the first where it can. A file is parsed, expanded into a tree by Expander, has its
 * references resolved, and is then tested for layers, required fields and the game's rules.
 * Reading one template can call for others through include(), and inProgress_ tracks that nesting.
 * Templates and materials are cached for the life of the Checker, failures too, while scenes are
 * read afresh on each call. Checks that depend on where a template ends up are kept out of the
 * cached result and run by scene(), alone() and spawnable().
 */
#include "platform/content/detail/Checker.h"

#include <algorithm>
#include <deque>

#include "platform/content/ContentRules.h"
#include "platform/content/detail/Expander.h"
#include "platform/content/detail/Limits.h"
#include "platform/content/detail/RefResolver.h"
#include "platform/content/detail/SettingsReader.h"
#include "platform/core/MessageText.h"

namespace mw::content {

namespace {

// Binary search, so `names` must be sorted; the Checker constructor sees to that.
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::binary_search(names.begin(), names.end(), name);
}

// `known` decides what counts as a layer, because a scene checks against its own list and a lone
// template against the layers of several scenes. `prefix` lets the caller say which template a
// message is about. Broken nodes are skipped, here and in the checks below.
void checkLayers(const Tree& tree, const std::function<bool(const std::string&)>& known, const std::string& hint,
                 Report& report, const Where& prefix) {
    for (std::size_t n = 0; n < tree.nodes.size(); ++n) {
        const Node& node = tree.nodes[n];
        if (node.broken || known(node.layer))
            continue;
        report.add(prefix.object(tree.path(static_cast<int>(n))).key("layer"),
                   "unknown layer " + quote(node.layer) + "; " + hint);
    }
}

// Required fields must be given, and not as null, and every object must pass the game's
// content rules. Checked on the trees that get built as they are (a scene after its
// overrides, a template that can be spawned), since an instance's override may be what fills
// a template's required field.
ObjectFacts factsOf(const Node& node) {
    ObjectFacts facts{node.name, node.tag, {}};
    for (const auto& spec : node.components)
        facts.components.push_back(spec.type->name);
    return facts;
}

// The game's field rules, on every value a file gives the fields they watch.
void checkFieldRules(const Node& node, const Where& at, const ContentIndex& index, Report& report) {
    for (const auto& spec : node.components)
        for (const auto& setting : spec.fields)
            for (const auto& watched : fieldRules()) {
                if (watched.component != spec.type->name || watched.field != setting.field->name)
                    continue;
                // The `return` inside leaves only this one value; the others the setting holds are
                // still looked at. Only strings and named template references are passed to the
                // rule, so a number or an empty reference is ignored.
                forEachValue(setting.value, [&](const Value& v) {
                    FieldFacts facts;
                    if (const auto* text = std::get_if<std::string>(&v.v))
                        facts.text = *text;
                    else if (const auto* t = std::get_if<TemplateRef>(&v.v); t && !t->name.empty())
                        facts = {t->name, true};
                    else
                        return;
                    if (std::string problem = watched.rule(facts, index); !problem.empty())
                        report.add(at.component(spec.type->name).field(setting.field->name), problem);
                });
            }
}

// Covers field rules, object rules and required fields for each unbroken node. Run it on a tree
// only after its overrides are in place: on an included template it would report fields that the
// instance goes on to fill.
void checkRequired(const Tree& tree, Report& report, const Where& prefix, const ContentIndex& index) {
    for (std::size_t n = 0; n < tree.nodes.size(); ++n) {
        const Node& node = tree.nodes[n];
        if (node.broken)
            continue;
        if (!fieldRules().empty())
            checkFieldRules(node, prefix.object(tree.path(static_cast<int>(n))), index, report);
        if (!contentRules().empty()) {
            const ObjectFacts facts = factsOf(node);
            for (const auto& rule : contentRules())
                if (std::string problem = rule(facts); !problem.empty())
                    report.add(prefix.object(tree.path(static_cast<int>(n))), problem);
        }
        for (const auto& spec : node.components)
            for (const auto& field : spec.type->fields) {
                if (!field.required)
                    continue;
                bool given = false;
                // Fields are matched by address, as a setting points at the entry in its type's
                // field table. A setting that holds monostate is a null in the file and does not
                // count as given.
                for (const auto& setting : spec.fields)
                    given =
                        given || (setting.field == &field && !std::holds_alternative<std::monostate>(setting.value.v));
                if (!given)
                    report.add(
                        prefix.object(tree.path(static_cast<int>(n))).component(spec.type->name).field(field.name),
                        "a required field; give it a value (not null)");
            }
    }
}

// These rules see the whole scene at once, for conditions that no single object can show, so their
// errors carry no place inside the file.
void checkSceneRules(const Tree& tree, Report& report) {
    if (sceneRules().empty())
        return;
    std::vector<ObjectFacts> objects;
    for (const auto& node : tree.nodes)
        if (!node.broken)
            objects.push_back(factsOf(node));
    for (const auto& rule : sceneRules())
        if (std::string problem = rule(objects); !problem.empty())
            report.add({}, problem);
}

// Appends to `out` without clearing it or dropping repeats; closure() relies on the first and
// deals with the second.
void templateRefs(const Tree& tree, std::vector<std::string>& out) {
    for (const auto& node : tree.nodes)
        for (const auto& spec : node.components)
            for (const auto& setting : spec.fields)
                forEachValue(setting.value, [&out](const Value& v) {
                    if (auto* t = std::get_if<TemplateRef>(&v.v); t && !t->name.empty())
                        out.push_back(t->name);
                });
}

} // namespace

Checker::Checker(const ContentFiles& files)
    : files_(files), sceneNames_(files.names(ContentKind::Scene)), templateNames_(files.names(ContentKind::Template)),
      materialNames_(files.names(ContentKind::Material)) {
    // The rules reach back into this Checker through these functions. They capture `this`, so a
    // copied or moved Checker would still call the original one. They are only stored here, and
    // are not called before the name lists below are sorted.
    index_.hasScene = [this](const std::string& name) { return whyNot(ContentKind::Scene, name).empty(); };
    index_.templateTag = [this](const std::string& name) -> std::optional<std::string> {
        if (!whyNotTemplate(name).empty())
            return std::nullopt;
        // A rule that asks for a tag can cause a template to be read here for the first time; the
        // cache makes later questions cheap. A template with errors has no tag to give.
        const auto result = templ(name);
        if (!result->errors.empty() || result->tree.nodes.empty())
            return std::nullopt;
        return result->tree.nodes.front().tag;
    };
    // whyNot() finds names by binary search, so it would miss existing files if these lists were
    // unsorted.
    std::sort(sceneNames_.begin(), sceneNames_.end());
    std::sort(templateNames_.begin(), templateNames_.end());
    std::sort(materialNames_.begin(), materialNames_.end());
}

// An empty string means the name can be used. The form of the name is tested before the list, so a
// name with a '/' is told what a name may be rather than that no such file exists.
std::string Checker::whyNot(ContentKind kind, const std::string& name) const {
    const std::string word = kindWord(kind);
    if (!isContentName(name))
        return quote(name) + " is not a " + word + " name: a name is a file name of " + files_.folder(kind) +
               " without \".json\", with no '/', '\\', \"..\" or NUL in it";
    const auto& names = kind == ContentKind::Scene      ? sceneNames_
                        : kind == ContentKind::Template ? templateNames_
                                                        : materialNames_;
    if (!listed(names, name))
        return "no " + word + " named " + quote(name) + " in " + files_.folder(kind);
    return {};
}

// Returns nothing when the text can't be read, having reported why, so callers can simply stop on
// an empty result.
std::optional<Json> Checker::load(ContentKind kind, const std::string& name, Report& report) {
    std::string error;
    auto text = files_.read(kind, name, error);
    if (!text) {
        report.add({}, "can't be read: " + error);
        return std::nullopt;
    }
    return parseJson(*text, report);
}

// A material file: {"colour": ..., "unlit": true}; both may be left out (white, lit).
const Checker::MaterialResult& Checker::readMaterial(const std::string& name) {
    if (auto it = materials_.find(name); it != materials_.end())
        return it->second;
    // The cache entry is made before reading, so a material that fails is remembered with its
    // errors and not read again.
    MaterialResult& result = materials_[name];
    Report report(files_.displayPath(ContentKind::Material, name), result.errors);
    const auto doc = load(ContentKind::Material, name, report);
    if (!doc)
        return result;
    if (!doc->is_object()) {
        report.add({}, "a material file holds {\"colour\": ..., \"unlit\": ...}, got " + describe(*doc));
        return result;
    }
    Material material{name, {}, false};
    ValueReader reader(report, *this);
    // Any error in the keys leaves the result without a material, rather than with a half-read
    // one. A valid "colour" next to an unknown key therefore gives errors and no material.
    const std::size_t before = report.count();
    for (const auto& item : doc->items()) {
        const Where where = Where().key(item.key());
        if (item.key() == "colour") {
            if (auto c = reader.colour(item.value(), where))
                material.colour = *c;
        } else if (item.key() == "unlit") {
            if (auto b = reader.boolean(item.value(), where))
                material.unlit = *b;
        } else {
            report.add(where, "unknown key " + quote(item.key()) + "; a material takes colour, unlit");
        }
    }
    if (report.count() == before)
        result.material = material;
    return result;
}

// A bad name is reported at `where`, the place that uses it, while errors inside the material file
// keep that file's own path. The result is empty in both cases.
std::optional<Material> Checker::material(const std::string& name, const Where& where, Report& report) {
    if (auto why = whyNot(ContentKind::Material, name); !why.empty()) {
        report.add(where, why);
        return std::nullopt;
    }
    const MaterialResult& result = readMaterial(name);
    report.list().append(result.errors);
    return result.material;
}

ErrorList Checker::materialErrors(const std::string& name) { return readMaterial(name).errors; }

// Lists the cached templates, including those that failed while being read. A name that templ()
// turned down before reading is not among them.
std::vector<std::string> Checker::templatesRead() const {
    std::vector<std::string> out;
    for (const auto& [name, result] : templates_)
        out.push_back(name);
    return out;
}

std::vector<std::string> Checker::materialsRead() const {
    std::vector<std::string> out;
    for (const auto& [name, result] : materials_)
        out.push_back(name);
    return out;
}

std::shared_ptr<const SceneResult> Checker::scene(const std::string& name) {
    auto result = std::make_shared<SceneResult>();
    if (auto why = whyNot(ContentKind::Scene, name); !why.empty()) {
        result->errors.add(why);
        return result;
    }
    Report report(files_.displayPath(ContentKind::Scene, name), result->errors);
    const auto doc = load(ContentKind::Scene, name, report);
    if (!doc)
        return result;
    if (!doc->is_object()) {
        report.add({}, "a scene file holds {\"settings\": {...}, \"objects\": [...]}, got " + describe(*doc));
        return result;
    }
    // An unknown key is reported but does not stop the reading, so errors in the settings and
    // objects show up in the same run.
    for (const auto& item : doc->items())
        if (item.key() != "settings" && item.key() != "objects")
            report.add({}, "unknown key " + quote(item.key()) + "; a scene takes settings, objects");

    ValueReader reader(report, *this);
    if (doc->contains("settings"))
        result->settings = readSettings((*doc)["settings"], reader);
    Expander expander(*this, report);
    if (doc->contains("objects"))
        expander.sceneObjects((*doc)["objects"]);
    result->tree = std::move(expander.tree());
    // Done after all objects are expanded, since a reference may point at an object that comes
    // later in the file.
    resolveRefs(result->tree, /*inTemplate=*/false, report);

    const SceneSettings& settings = result->settings;
    // Uses the settings read above, so the layer check must come after them. Without a "settings"
    // key the defaults of SceneSettings apply.
    auto known = [&settings](const std::string& layer) { return settings.layerIndex(layer) >= 0; };
    const std::string hint = "the scene's layers are " + joinList(settings.layers);
    checkLayers(result->tree, known, hint, report, {});
    checkRequired(result->tree, report, {}, index_);
    checkSceneRules(result->tree, report);
    // Templates the scene can spawn will land among its layers too.
    closure(result->tree, result->errors, [&](const std::string& templ, const Tree& tree) {
        // An unknown layer is an error of this scene, as another scene may well have that layer,
        // so it is reported under the scene's path with a note naming the template. A missing
        // required field is the template's own fault and goes under the template's path.
        checkLayers(tree, known, hint, report, Where().note("template " + quote(templ)));
        Report own(files_.displayPath(ContentKind::Template, templ), result->errors);
        checkRequired(tree, own, {}, index_);
        result->spawned.push_back(templ);
    });
    return result;
}

// Reads a template once and shares the result from then on. A name that fails whyNotTemplate()
// gets a result with that error, which is not cached.
std::shared_ptr<const TemplateResult> Checker::templ(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end())
        return it->second;
    auto result = std::make_shared<TemplateResult>();
    if (auto why = whyNotTemplate(name); !why.empty()) {
        result->errors.add(why);
        return result;
    }
    Report report(files_.displayPath(ContentKind::Template, name), result->errors);
    // The name must be on the list while its file is expanded, so that include() can see a
    // template that leads back to itself. Nothing returns between the push and the pop; an early
    // return added there would leave the name behind and cause false cycle errors.
    inProgress_.push_back(name);
    if (const auto doc = load(ContentKind::Template, name, report)) {
        Expander expander(*this, report);
        expander.templateRoot(*doc, name);
        result->tree = std::move(expander.tree());
        resolveRefs(result->tree, /*inTemplate=*/true, report);
    }
    inProgress_.pop_back();
    // Stored only once complete, so a template still being read is not found in the cache. That is
    // why include() has to look for a cycle before it calls templ(), which would otherwise recurse
    // without end.
    templates_[name] = result;
    return result;
}

// Returns the tree to copy from, or null after reporting why there is none. A template with errors
// passes them on to the includer, which then fails as well.
const Tree* Checker::include(const std::string& name, const Where& where, Report& report) {
    if (auto why = whyNotTemplate(name); !why.empty()) {
        report.add(where, why);
        return nullptr;
    }
    // Each include reads the next template while the includer's reading waits on the stack,
    // so a long chain of templates, each an instance of the next, must stop somewhere.
    if (inProgress_.size() >= static_cast<std::size_t>(kMaxIncludeChain)) {
        report.add(where, "templates are included one inside another more than " + std::to_string(kMaxIncludeChain) +
                              " deep (" + inProgress_.front() + " -> ... -> " + inProgress_.back() + " -> " + name + ")");
        return nullptr;
    }
    if (auto it = std::find(inProgress_.begin(), inProgress_.end(), name); it != inProgress_.end()) {
        // The chain starts at the first appearance of the name, not at the outermost template.
        // With A, B and C in progress, including B reports "B -> C -> B".
        std::string chain;
        for (; it != inProgress_.end(); ++it)
            chain += *it + " -> ";
        report.add(where, "template cycle: " + chain + name);
        return nullptr;
    }
    const auto result = templ(name);
    if (!result->errors.empty()) {
        report.list().append(result->errors);
        return nullptr;
    }
    // The pointer stays good after the local `result` goes, because templates_ shares ownership of
    // it.
    return &result->tree;
}

// Visits each template that can be reached through template references in field values, once each.
// Unlike includes, these may form a loop, such as a template that spawns itself, and `seen` ends
// the walk. If A and B both refer to D, D is visited once. The last name added is taken first, so
// visits don't follow file order. A template with errors has them appended and is neither visited
// nor followed further.
void Checker::closure(const Tree& start, ErrorList& errors,
                      const std::function<void(const std::string&, const Tree&)>& visit) {
    std::vector<std::string> pending;
    templateRefs(start, pending);
    std::set<std::string> seen;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second)
            continue;
        const auto result = templ(name);
        if (!result->errors.empty()) {
            errors.append(result->errors);
            continue;
        }
        visit(name, result->tree);
        templateRefs(result->tree, pending);
    }
}

// Checks one template by itself, without those it can spawn. A null `layers` skips the layer
// check, and `requireFields` is for templates that are built as they are, not just included and
// filled in by others. Errors from reading come back alone, since checks on a tree that failed
// would only add noise.
ErrorList Checker::alone(const std::string& name, const std::set<std::string>* layers, bool requireFields) {
    ErrorList errors;
    const auto result = templ(name);
    errors.append(result->errors);
    if (!errors.empty())
        return errors;
    Report report(files_.displayPath(ContentKind::Template, name), errors);
    if (requireFields)
        checkRequired(result->tree, report, {}, index_);
    if (layers) {
        checkLayers(result->tree, [layers](const std::string& l) { return layers->count(l) != 0; },
                    "no scene lists it; the scenes' layers are " + joinList({layers->begin(), layers->end()}), report,
                    {});
    }
    return errors;
}

// Adds to alone() the templates that this one can spawn in turn. The walk starts only if the
// template itself has no errors, and the second templ() call is answered from the cache. Each
// template reached reports under its own path, and with `requireFields` false only their reading
// errors are collected.
ErrorList Checker::spawnable(const std::string& name, const std::set<std::string>* layers, bool requireFields) {
    ErrorList errors = alone(name, layers, requireFields);
    if (!errors.empty())
        return errors;
    const auto result = templ(name);
    closure(result->tree, errors, [&](const std::string& templ, const Tree& tree) {
        Report own(files_.displayPath(ContentKind::Template, templ), errors);
        if (requireFields)
            checkRequired(tree, own, {}, index_);
    });
    return errors;
}

} // namespace mw::content
