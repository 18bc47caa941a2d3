/*
 * Builds one flat node list from the JSON of a scene or template, with parents, children and
 * references held as indexes into it. Each entry goes by its keys to the plain, instance or repeat
 * path; plain entries come back through the dispatcher for their children. Instances and repeats
 * first read their overrides against the template's tree, then copy that tree in, then apply the
 * overrides to the copy. Errors go to a shared report and reading carries on where it can, so one
 * pass finds many. Every node added passes the same size and depth check.
 */
#include "platform/content/detail/Expander.h"

#include "platform/content/detail/Limits.h"
#include "platform/core/MessageText.h"

namespace mw::content {

namespace {

const std::vector<const char*> kPlainKeys = {"name",     "tag",      "active", "layer",      "static",
                                             "position", "rotation", "scale",  "components", "children"};
// No "components" or "children" here: an instance changes what its template has through overrides
// and can't add to it.
const std::vector<const char*> kInstanceKeys = {"instance", "name",     "tag",   "active",   "layer",         "static",
                                                "position", "rotation", "scale", "override", "childOverrides"};
const std::vector<const char*> kRepeatKeys = {"repeat",   "count",  "name",     "step",          "each",
                                              "tag",      "active", "layer",    "static",        "position",
                                              "rotation", "scale",  "override", "childOverrides"};
// These change one copy of a repeat, so the keys that shape the whole row ("repeat", "count",
// "step", "each") are refused.
const std::vector<const char*> kEachKeys = {"name",     "tag",      "active", "layer",    "static",
                                            "position", "rotation", "scale",  "override", "childOverrides"};
// There is no "childOverrides" here, as a deeper descendant is reached by a longer path in the
// instance's own list.
const std::vector<const char*> kChildKeys = {"name",     "tag",      "active", "layer",   "static",
                                             "position", "rotation", "scale",  "override"};

// Roots get no leading slash. The slash matters later: placeholders and badly named objects take
// what follows the last one as their name.
std::string join(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// How an entry is called in messages before its name is known to be good.
std::string label(const Json& e, std::size_t index, const std::string* fallback = nullptr) {
    // Gives null for a missing, non-string or empty value, and for an entry that isn't an object,
    // so a label can be made before anything about the entry has been checked.
    auto text = [&e](const char* key) -> const std::string* {
        if (!e.is_object() || !e.contains(key) || !e[key].is_string() || e[key].get_ref<const std::string&>().empty())
            return nullptr;
        return &e[key].get_ref<const std::string&>();
    };
    if (const std::string* name = text("name"))
        return *name;
    if (fallback)
        return *fallback;
    // An instance without a name takes its template's, which is what the entry most likely is.
    if (const std::string* templ = text("instance"))
        return *templ;
    if (const std::string* templ = text("repeat"))
        return *templ;
    // Nothing usable to call it by, so its position stands in: the third entry of a list becomes
    // "[2]".
    return "[" + std::to_string(index) + "]";
}

// "enabled" is added by hand because it is no registered field, yet readFields accepts it for
// every component type.
std::string fieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const auto& f : type.fields)
        names.push_back(f.name);
    names.emplace_back("enabled");
    return joinList(names);
}

// Replaces every "{i}" and copies the rest unchanged: "Lamp {i}" with 2 gives "Lamp 2". A pattern
// without "{i}" gives each copy the same name. Near the end of the text the compare sees fewer
// than three characters and simply doesn't match.
std::string substituteIndex(const std::string& pattern, int i) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.compare(at, 3, "{i}") == 0) {
            out += std::to_string(i);
            at += 3;
        } else {
            out += pattern[at++];
        }
    }
    return out;
}

// Node references inside a template count from its own first node, so a copy must shift them: a
// reference to node 2, copied in at base 10, becomes 12. Negative ones point at no node and stay
// as they are.
void offsetRefs(Value& value, int base) {
    forEachValue(value, [base](Value& v) {
        if (int* node = referredNode(v); node && *node >= 0)
            *node += base;
    });
}

} // namespace

Expander::Expander(TemplateSource& templates, Report& report)
    : templates_(templates), report_(report), reader_(report, templates) {}

void Expander::sceneObjects(const Json& list) {
    if (!list.is_array()) {
        report_.add(Where().key("objects"), "expected a list of object entries, got " + describe(list));
        return;
    }
    // Parent -1 marks a root, and the empty parent path makes each label a whole path. A bad entry
    // is reported by itself and the others are still read.
    for (std::size_t i = 0; i < list.size(); ++i)
        entry(list[i], -1, "", i);
}

void Expander::templateRoot(const Json& e, const std::string& templateName) {
    if (!e.is_object()) {
        report_.add({}, "a template file holds one object entry, got " + describe(e));
        return;
    }
    // With the template's name as fallback, an unnamed root is called after this file and not
    // after a template it instantiates.
    const std::string path = label(e, 0, &templateName);
    // Tested before "instance", so an entry with both keys is reported as a repeat. One root at
    // node 0 is what instance and repeat count on when they patch target 0 of an included tree.
    if (e.contains("repeat")) {
        report_.add(Where().object(path), "a template's root is one object, so it can't be a \"repeat\"");
        return;
    }
    if (e.contains("instance"))
        instance(e, -1, path, &templateName);
    else
        plain(e, -1, path, &templateName);
}

void Expander::entry(const Json& e, int parent, const std::string& parentPath, std::size_t index) {
    // The label copes with any JSON value, so the path is ready even for the error that the entry
    // is no object.
    const std::string path = join(parentPath, label(e, index));
    if (!e.is_object()) {
        report_.add(Where().object(path), "expected an object entry {\"name\": ...}, got " + describe(e));
        return;
    }
    if (e.contains("instance") && e.contains("repeat")) {
        report_.add(Where().object(path), "an entry is an \"instance\" or a \"repeat\", not both");
        return;
    }
    if (e.contains("instance"))
        instance(e, parent, path, nullptr);
    else if (e.contains("repeat"))
        repeat(e, parent, path);
    else
        plain(e, parent, path, nullptr);
}

// Reports each unknown key instead of stopping at the first. Callers differ in what they do with
// the result: plain, instance and repeat ignore it and read on, while child and per-index
// overrides are skipped when it is false.
bool Expander::checkKeys(const Json& e, const std::vector<const char*>& allowed, const char* what, const Where& where) {
    bool ok = true;
    for (const auto& item : e.items()) {
        bool known = false;
        for (const char* a : allowed)
            known = known || item.key() == a;
        if (!known) {
            std::vector<std::string> names(allowed.begin(), allowed.end());
            report_.add(where, "unknown key " + quote(item.key()) + "; " + what + " takes " + joinList(names));
            ok = false;
        }
    }
    return ok;
}

// A property that is missing or fails to read stays unset, and apply leaves unset ones alone. So
// one bad value is reported without disturbing the rest.
void Expander::readProps(const Json& e, Changes& p, const Where& where) {
    if (e.contains("name"))
        p.name = reader_.name(e["name"], where.key("name"));
    if (e.contains("tag"))
        p.tag = reader_.string(e["tag"], where.key("tag"));
    if (e.contains("layer")) {
        p.layer = reader_.string(e["layer"], where.key("layer"));
        // An empty string reads well as a string but names no layer, so it is dropped after the
        // report. An empty tag passes here.
        if (p.layer && p.layer->empty()) {
            report_.add(where.key("layer"), "expected a layer name, got \"\"");
            p.layer.reset();
        }
    }
    if (e.contains("active"))
        p.active = reader_.boolean(e["active"], where.key("active"));
    if (e.contains("static"))
        p.isStatic = reader_.boolean(e["static"], where.key("static"));
    if (e.contains("position"))
        p.position = reader_.vector(e["position"], where.key("position"));
    if (e.contains("rotation"))
        p.rotation = reader_.vector(e["rotation"], where.key("rotation"));
    if (e.contains("scale"))
        p.scale = reader_.scale(e["scale"], where.key("scale"));
}

Expander::FieldValues Expander::readFields(const Json& j, const TypeInfo& type, const Where& where) {
    FieldValues out;
    if (!j.is_object()) {
        report_.add(where, "expected the component's fields {\"field\": value}, got " + describe(j));
        return out;
    }
    for (const auto& item : j.items()) {
        const Where at = where.field(item.key());
        // Handled ahead of the lookup, since it switches the component itself and isn't among the
        // type's fields.
        if (item.key() == "enabled") {
            out.enabled = reader_.boolean(item.value(), at);
            continue;
        }
        const FieldInfo* field = type.field(item.key());
        if (!field) {
            report_.add(at, "unknown field; " + type.name + " has " + fieldNames(type));
            continue;
        }
        // Pairs the value with its field's description, in file order. A value that can't be read
        // as the field's type is left out and the remaining fields are still read.
        if (auto v = reader_.value(item.value(), field->type, at))
            out.values.emplace_back(field, std::move(*v));
    }
    return out;
}

template <class Use>
void Expander::eachType(const Json& j, const Where& where, const char* key, const char* expected, Use use) {
    if (!j.is_object()) {
        report_.add(where.key(key), std::string(expected) + ", got " + describe(j));
        return;
    }
    // Runs in the order the file lists the types, and an unknown type doesn't keep the later ones
    // from being read.
    for (const auto& item : j.items()) {
        const Where at = where.component(item.key());
        if (const TypeInfo* type = ComponentRegistry::instance().find(item.key()))
            use(*type, item.value(), at);
        else
            report_.add(at, "unknown component type");
    }
}

void Expander::readComponents(const Json& j, Node& node, const Where& where) {
    eachType(j, where, "components", "expected the components by type {\"Type\": {fields}}",
             [&](const TypeInfo& type, const Json& value, const Where& at) {
        if (!type.create) {
            report_.add(at, "this component type is made only by code, not from a file");
            return;
        }
        auto one = [&](const Json& fieldsJson, const Where& w) {
            ComponentSpec spec;
            spec.type = &type;
            FieldValues read = readFields(fieldsJson, type, w);
            for (auto& [f, v] : read.values)
                spec.set(*f, std::move(v));
            if (read.enabled)
                spec.enabled = *read.enabled;
            // Added even if some of its fields had errors, so the object still has the component.
            // An empty list adds none; a null in the list is an error here, while in an override
            // list it means "leave this one".
            node.components.push_back(std::move(spec));
        };
        // A list gives several components of one type.
        if (value.is_array())
            for (std::size_t i = 0; i < value.size(); ++i)
                one(value[i], at.element(i));
        else
            one(value, at);
    });
}

// Only records what to change. The target belongs to the template's own tree, which stays
// untouched; the component indexes noted here fit the copy too, because graft keeps the components
// in order.
void Expander::readOverrides(const Json& j, const Node& target, const Where& where, Changes& p) {
    eachType(j, where, "override", "expected overrides by component type {\"Type\": {\"field\": value}}",
             [&](const TypeInfo& type, const Json& value, const Where& at) {
        // The positions of this type among all components. For Mesh, Light, Light an override of
        // Light finds 1 and 2, so the list [null, {...}] changes component 2.
        std::vector<int> matches;
        for (std::size_t c = 0; c < target.components.size(); ++c)
            if (target.components[c].type == &type)
                matches.push_back(static_cast<int>(c));
        if (matches.empty()) {
            report_.add(at, "the object has no " + type.name + " component to override");
            return;
        }
        auto one = [&](const Json& fieldsJson, int component, const Where& w) {
            FieldValues read = readFields(fieldsJson, type, w);
            for (auto& [f, v] : read.values)
                p.fields.push_back({component, f, std::move(v)});
            if (read.enabled)
                p.enables.push_back({component, *read.enabled});
        };
        // List entries pair with the matches by position. A shorter list leaves the remaining
        // components alone, while a longer one is refused as a whole.
        if (value.is_array()) {
            if (value.size() > matches.size()) {
                report_.add(at, "the object has " + std::to_string(matches.size()) + " " + type.name +
                                    " component(s), but the list has " + std::to_string(value.size()));
                return;
            }
            for (std::size_t i = 0; i < value.size(); ++i)
                if (!value[i].is_null())
                    one(value[i], matches[i], at.element(i));
        } else if (matches.size() > 1) {
            report_.add(at, "the object has " + std::to_string(matches.size()) + " " + type.name +
                                " components; give a list of overrides, one per component (null to leave one)");
        } else {
            one(value, matches[0], at);
        }
    });
}

void Expander::readChildOverrides(const Json& j, const Tree& t, int target, const Where& where, Patch& p) {
    if (!j.is_object()) {
        report_.add(where.key("childOverrides"),
                    "expected overrides by path {\"Child/Path\": {...}}, got " + describe(j));
        return;
    }
    for (const auto& item : j.items()) {
        const Where at = where.key("childOverrides").key(item.key());
        std::string why;
        // Searches from `target` in the template's tree, so the index found is relative to that
        // tree and needs the copy's base added when applied. With an empty reason the override is
        // skipped without a message.
        const int child = t.find(target, item.key(), why);
        if (child < 0) {
            if (!why.empty())
                report_.add(at, why + " in the instance");
            continue;
        }
        if (!item.value().is_object()) {
            report_.add(at, "expected an object of overrides, got " + describe(item.value()));
            continue;
        }
        if (!checkKeys(item.value(), kChildKeys, "a child override", at))
            continue;
        // The cast moves just the Changes part into the list. The nested patch has no children of
        // its own, as it was read without them.
        if (auto childPatch = readPatch(item.value(), t, child, at, false))
            p.children.emplace_back(child, static_cast<Changes&&>(std::move(*childPatch)));
    }
}

// All or nothing: if anything was reported while reading, the result is empty, so no half-read set
// of overrides is applied. An error in one child's override therefore also discards the changes to
// the root.
std::optional<Expander::Patch> Expander::readPatch(const Json& e, const Tree& t, int target, const Where& where,
                                                   bool withChildren) {
    // The report is shared with everything read before, so a comparison of counts tells whether
    // this patch added errors.
    const std::size_t errorsBefore = report_.count();
    Patch p;
    readProps(e, p, where);
    if (e.contains("override"))
        readOverrides(e["override"], t.nodes[static_cast<std::size_t>(target)], where, p);
    if (withChildren && e.contains("childOverrides"))
        readChildOverrides(e["childOverrides"], t, target, where, p);
    if (report_.count() != errorsBefore)
        return std::nullopt;
    return p;
}

// Must run after graft: `base + target` has to exist, and values set now don't go through its
// shift of node references. The changes are copied, not moved, since a repeat applies the same
// patch to each copy.
void Expander::apply(const Changes& p, int base, int target) {
    Node& n = tree_.nodes[static_cast<std::size_t>(base + target)];
    if (p.name)
        n.name = *p.name;
    if (p.tag)
        n.tag = *p.tag;
    if (p.layer)
        n.layer = *p.layer;
    if (p.active)
        n.active = *p.active;
    if (p.isStatic)
        n.isStatic = *p.isStatic;
    if (p.position)
        n.position = *p.position;
    if (p.rotation)
        n.rotation = *p.rotation;
    if (p.scale)
        n.scale = *p.scale;
    for (const auto& f : p.fields)
        n.components[static_cast<std::size_t>(f.component)].set(*f.field, f.value);
    for (const auto& e : p.enables)
        n.components[static_cast<std::size_t>(e.component)].enabled = e.enabled;
}

// Target 0 is the copied root; the children's indexes count from the same base.
void Expander::apply(const Patch& p, int base) {
    apply(static_cast<const Changes&>(p), base, 0);
    for (const auto& [child, changes] : p.children)
        apply(changes, base, child);
}

// Asked before nodes are added, so a refusal leaves the tree as it was. Exactly kMaxObjects nodes
// and a depth of exactly kMaxDepth still fit.
bool Expander::room(std::size_t count, int deepest, const Where& where) {
    if (full_)
        return false;
    if (tree_.nodes.size() + count > static_cast<std::size_t>(kMaxObjects)) {
        report_.add(where, "this would make more than " + std::to_string(kMaxObjects) +
                               " objects in one file; check the counts of repeats");
        // Makes later calls fail without a message, so the limit is reported once per file.
        // Excessive depth doesn't set it, because shallower entries may still fit.
        full_ = true;
        return false;
    }
    if (deepest > kMaxDepth) {
        report_.add(where, "objects nest more than " + std::to_string(kMaxDepth) + " levels deep");
        return false;
    }
    return true;
}

// Sets parent and depth itself, whatever the node came with, and gives the new index, or -1 when
// there is no room. Callers keep the index and not a reference, since the node list moves as it
// grows.
int Expander::add(Node node, int parent, const Where& where) {
    node.parent = parent;
    node.depth = parent < 0 ? 0 : tree_.nodes[static_cast<std::size_t>(parent)].depth + 1;
    if (!room(1, node.depth, where))
        return -1;
    const int index = static_cast<int>(tree_.nodes.size());
    tree_.nodes.push_back(std::move(node));
    if (parent >= 0)
        tree_.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
}

// Stands in for an entry that couldn't be expanded, keeping its name and place in the tree but
// marked as broken.
int Expander::placeholder(const std::string& name, int parent, const Where& where) {
    Node n;
    n.name = name;
    n.broken = true;
    return add(std::move(n), parent, where);
}

// Copies a whole template under `parent` or nothing at all, and gives the new root's index or -1.
// An empty tree gives -1 without a report.
int Expander::graft(const Tree& from, int parent, const Where& where) {
    const int rootDepth = parent < 0 ? 0 : tree_.nodes[static_cast<std::size_t>(parent)].depth + 1;
    if (from.nodes.empty() || !room(from.nodes.size(), rootDepth + from.maxDepth(), where))
        return -1;
    // The copies keep their order, so one offset translates every index. With 5 nodes present, a
    // template of 3 takes 5, 6 and 7, and its node 2 with parent 1 becomes node 7 with parent 6.
    const int base = static_cast<int>(tree_.nodes.size());
    for (const Node& source : from.nodes) {
        Node n = source;
        // The template's root has no parent of its own and takes the one given, which may be -1
        // again at the top of a file.
        n.parent = n.parent < 0 ? parent : n.parent + base;
        n.depth += rootDepth;
        for (int& c : n.children)
            c += base;
        for (auto& spec : n.components)
            for (auto& setting : spec.fields)
                offsetRefs(setting.value, base);
        tree_.nodes.push_back(std::move(n));
    }
    // Just the root is linked here; the links among the copied nodes were shifted above.
    if (parent >= 0)
        tree_.nodes[static_cast<std::size_t>(parent)].children.push_back(base);
    return base;
}

void Expander::plain(const Json& e, int parent, const std::string& path, const std::string* defaultName) {
    const Where where = Where().object(path);
    checkKeys(e, kPlainKeys, "an object entry", where);
    Changes props;
    readProps(e, props, where);
    Node node;
    if (props.name)
        node.name = *props.name;
    else if (defaultName)
        node.name = *defaultName;
    else {
        // A name that is present but bad was already reported by readProps, so only a missing one
        // is reported here. Either way the node gets the last part of its path and its components
        // and children are still read.
        if (!e.contains("name"))
            report_.add(where, "an object entry needs a \"name\"");
        node.name = path.substr(path.rfind('/') + 1);
    }
    props.name.reset();
    if (e.contains("components"))
        readComponents(e["components"], node, where);
    // The node must be in the tree before its children, which need its index as parent. If it is
    // refused, its children aren't read either.
    const int index = add(std::move(node), parent, where);
    if (index < 0)
        return;
    apply(props, index, 0);
    if (!e.contains("children"))
        return;
    const Json& children = e["children"];
    if (!children.is_array()) {
        report_.add(where.key("children"), "expected a list of object entries, got " + describe(children));
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        entry(children[i], index, path, i);
}

void Expander::instance(const Json& e, int parent, const std::string& path, const std::string* defaultName) {
    const Where where = Where().object(path);
    checkKeys(e, kInstanceKeys, "an instance entry", where);
    const auto name = reader_.string(e["instance"], where.key("instance"));
    const Tree* t = name ? templates_.include(*name, where.key("instance"), report_) : nullptr;
    // Without the template there is no tree to check the overrides against, so they aren't read.
    if (!t) {
        placeholder(path.substr(path.rfind('/') + 1), parent, where);
        return;
    }
    // Read before the copy is made, so errors in the overrides are reported even if there is no
    // room for it. If they are bad, the instance is still added as the template has it.
    auto patch = readPatch(e, *t, 0, where, true);
    const int root = graft(*t, parent, where);
    if (root < 0)
        return;
    // Comes before the patch, so that a "name" in the entry wins over the default.
    if (defaultName)
        tree_.nodes[static_cast<std::size_t>(root)].name = *defaultName;
    if (patch)
        apply(*patch, root);
}

void Expander::repeat(const Json& e, int parent, const std::string& path) {
    const Where where = Where().object(path);
    checkKeys(e, kRepeatKeys, "a repeat entry", where);
    // Counted after the key check, so an unknown key is reported but doesn't by itself stop the
    // repeat from being expanded. Later errors do.
    const std::size_t errorsBefore = report_.count();
    const auto name = reader_.string(e["repeat"], where.key("repeat"));
    std::optional<long long> count;
    if (e.contains("count"))
        count = reader_.integer(e["count"], where.key("count"), 0, kMaxRepeat);
    else
        report_.add(where, "a repeat entry needs a \"count\"");
    // Starts as zero so that a missing step is valid and puts all copies in one spot, while a step
    // that can't be read leaves it empty and stops the repeat below.
    std::optional<Vec3> step = Vec3(0);
    if (e.contains("step"))
        step = reader_.vector(e["step"], where.key("step"));
    const Tree* t = name ? templates_.include(*name, where.key("repeat"), report_) : nullptr;
    if (!t) {
        placeholder(path.substr(path.rfind('/') + 1), parent, where);
        return;
    }
    auto common = readPatch(e, *t, 0, where, true);
    std::vector<std::optional<Patch>> each;
    if (e.contains("each")) {
        const Json& list = e["each"];
        if (!list.is_array()) {
            report_.add(where.key("each"), "expected a list of per-index overrides, got " + describe(list));
        } else if (count && list.size() > static_cast<std::size_t>(*count)) {
            report_.add(where.key("each"), "the list has " + std::to_string(list.size()) +
                                               " entries, more than the count of " + std::to_string(*count));
        } else {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Where at = where.key("each").element(i);
                if (list[i].is_null()) {
                    // An empty patch keeps the list in line with the copies: in [null, {...}] the
                    // second entry must belong to copy 1.
                    each.emplace_back(Patch{});
                } else if (!list[i].is_object()) {
                    report_.add(at, "expected an object of overrides or null, got " + describe(list[i]));
                } else if (checkKeys(list[i], kEachKeys, "a per-index override", at)) {
                    each.push_back(readPatch(list[i], *t, 0, at, true));
                }
            }
        }
    }
    // Any error so far turns the whole repeat into one placeholder, so a mistake in the shared
    // overrides isn't multiplied by the count. It also means the loop below never sees an `each`
    // list with entries left out.
    if (report_.count() != errorsBefore || !count || !step || !common) {
        placeholder(path.substr(path.rfind('/') + 1), parent, where);
        return;
    }
    const int n = static_cast<int>(*count);
    // Asks for all copies at once, so a row that is too long is refused before its first copy and
    // reported once. Depth is passed as 0 because graft checks it for each copy.
    if (!room(static_cast<std::size_t>(n) * t->nodes.size(), 0, where))
        return;
    // The row starts at the entry's own position, else at that of the template's root.
    const Vec3 first = common->position ? *common->position : t->nodes[0].position;
    const std::optional<std::string> pattern = common->name;
    for (int i = 0; i < n; ++i) {
        const int root = graft(*t, parent, where);
        if (root < 0)
            return;
        apply(*common, root);
        // This reference holds until the next graft, which may move the node list.
        Node& r = tree_.nodes[static_cast<std::size_t>(root)];
        // The shared patch has just set the raw pattern as the name; this puts the index in.
        // Without a pattern each copy keeps the name of the template's root.
        if (pattern)
            r.name = substituteIndex(*pattern, i);
        // Counted from the first position and not from the previous copy. With x = 1 and a step of
        // 2, three copies stand at 1, 3 and 5.
        r.position = first + *step * static_cast<float>(i);
        // Applied last, so a per-index value wins: its position replaces the computed one instead
        // of adding to it, and its name is taken as written, without "{i}" being filled in. Copies
        // beyond the end of the list keep the shared changes.
        if (static_cast<std::size_t>(i) < each.size() && each[static_cast<std::size_t>(i)])
            apply(*each[static_cast<std::size_t>(i)], root);
    }
}

} // namespace mw::content
