/*
 * Stores and searches a tree of nodes kept in one flat vector, where parent and children are
 * indices into it and a parent of -1 marks a top-level node. path() climbs the parent links to
 * name a node for messages, while find() goes the other way, from a path text down through the
 * children one name per step. Broken nodes can be found by name, but nothing below them can be
 * reached.
 */
#include "platform/content/detail/Tree.h"

#include <algorithm>

#include "platform/core/MessageText.h"

namespace mw::content {

// Fields are told apart by the address of their FieldInfo, not by name. A replaced value keeps its
// place in the list.
void ComponentSpec::set(const FieldInfo& field, Value value) {
    for (auto& existing : fields)
        if (existing.field == &field) {
            existing.value = std::move(value);
            return;
        }
    fields.push_back({&field, std::move(value)});
}

// The climb gives names from the node upwards, so they are joined in reverse. In a template the
// result begins with the root's name, which paths given to find() from node 0 leave out.
std::string Tree::path(int node) const {
    std::vector<const std::string*> names;
    for (int at = node; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent)
        names.push_back(&nodes[static_cast<std::size_t>(at)].name);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty())
            out += '/';
        out += **it;
    }
    return out;
}

std::vector<int> Tree::roots() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent < 0)
            out.push_back(static_cast<int>(i));
    return out;
}

namespace {

// Whether `name` is what `pattern` gives for some index: "Car{i}" gives "Car0", "Car12".
bool fitsPattern(std::string_view pattern, std::string_view name) {
    while (!pattern.empty()) {
        if (pattern.substr(0, 3) == "{i}") {
            std::size_t digits = 0;
            while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9')
                ++digits;
            // At least one digit is needed, so "Car" does not fit "Car{i}".
            if (digits == 0)
                return false;
            pattern.remove_prefix(3);
            name.remove_prefix(digits);
        } else {
            if (name.empty() || name[0] != pattern[0])
                return false;
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        }
    }
    return name.empty();
}

// A broken repeat stands in for all its instances under its name pattern.
bool names(const Node& node, std::string_view name) {
    return node.name == name || (node.broken && fitsPattern(node.name, name));
}

} // namespace

int Tree::find(int from, std::string_view path, std::string& why) const {
    why.clear();
    if (path == ".") {
        if (from < 0)
            why = "\".\" names a template's own root; a scene has several roots, so give the path";
        return from;
    }
    int at = from;
    std::string walked;
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (name.empty()) {
            why = "the path " + quote(path) + " has an empty name in it";
            return -1;
        }
        // Tested before each step down, so a broken object may be the last name of a path, but a
        // path leading into it returns -1 with why still empty.
        if (at >= 0 && nodes[static_cast<std::size_t>(at)].broken)
            return -1;
        const std::vector<int> level = at < 0 ? roots() : nodes[static_cast<std::size_t>(at)].children;
        int found = -1, count = 0;
        for (int candidate : level)
            if (names(nodes[static_cast<std::size_t>(candidate)], name)) {
                if (count++ == 0)
                    found = candidate;
            }
        if (count == 0) {
            why = "no object " + quote(path);
            return -1;
        }
        // Applies at each level, not just the last: with two objects named "Road", the path
        // "Road/Lane1" fails even if only one of them has a Lane1.
        if (count > 1) {
            why = "the path " + quote(path) + " is ambiguous: " + std::to_string(count) + " objects are named " +
                  quote(name) +
                  (!walked.empty() ? " under " + quote(walked)
                                   : std::string(from < 0 ? " at the top level" : " directly under the root"));
            return -1;
        }
        at = found;
        if (slash == std::string_view::npos)
            return at;
        walked += (walked.empty() ? "" : "/") + std::string(name);
        rest = rest.substr(slash + 1);
    }
}

int Tree::maxDepth() const {
    int deepest = 0;
    for (const auto& n : nodes)
        deepest = std::max(deepest, n.depth);
    return deepest;
}

} // namespace mw::content
