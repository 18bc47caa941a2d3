/*
 * Turns the path texts in a tree into node and component indices. resolveRefs walks every
 * component field, skips those with nothing left to look up, and hands the rest to one Resolver,
 * which finds the object through Tree::find and then checks that the wanted component or operation
 * is there. When a lookup fails the node stays -1 and, unless a broken object is in the way, a
 * message goes to the report. The tree's nodes must be complete before the call, since the stored
 * indices point into them.
 */
#include "platform/content/detail/RefResolver.h"

#include "platform/core/MessageText.h"

namespace mw::content {

namespace {

class Resolver {
public:
    // The search starts at node 0 for a template, so its paths leave out the root's own name, and
    // at -1, the top level, for a scene.
    Resolver(Tree& tree, bool inTemplate, Report& report)
        : tree_(tree), from_(inTemplate ? 0 : -1), scope_(inTemplate ? " in this template" : " in this scene"),
          report_(report) {}

    void value(Value& v, const Where& where) {
        if (auto* o = std::get_if<ObjectPath>(&v.v)) {
            if (o->node < 0)
                o->node = object(o->path, where);
        } else if (auto* c = std::get_if<ComponentPath>(&v.v)) {
            if (c->node < 0)
                component(*c, where);
        } else if (auto* call = std::get_if<CallPath>(&v.v)) {
            if (call->target.node < 0)
                operation(*call, where);
        } else if (auto* list = std::get_if<ValueList>(&v.v)) {
            for (std::size_t i = 0; i < list->size(); ++i)
                value((*list)[i], where.element(i));
        }
    }

private:
    int object(const std::string& path, const Where& where) {
        std::string why;
        const int node = tree_.find(from_, path, why);
        if (node < 0 && !why.empty())
            report_.add(where, why + scope_);
        return node;
    }

    void component(ComponentPath& ref, const Where& where) {
        const int node = object(ref.path, where);
        if (node < 0)
            return;
        const Node& target = tree_.nodes[static_cast<std::size_t>(node)];
        if (target.broken)
            return;
        // Only components of exactly this type count towards the index. With types A, B, A and a
        // reference to A at index 1, the first A raises seen to 1, B is skipped, and the second A
        // matches, giving component 2.
        int seen = 0;
        for (std::size_t c = 0; c < target.components.size(); ++c) {
            if (target.components[c].type != ref.type)
                continue;
            if (seen++ == ref.index) {
                ref.node = node;
                ref.component = static_cast<int>(c);
                return;
            }
        }
        if (seen == 0)
            report_.add(where, quote(ref.path) + " has no " + ref.type->name + " component");
        else
            report_.add(where, quote(ref.path) + " has " + std::to_string(seen) + " " + ref.type->name +
                                   " component(s), so there is none at index " + std::to_string(ref.index));
    }

    // A call whose target has nothing with that operation could only ever log at run time.
    void operation(CallPath& call, const Where& where) {
        const int node = object(call.target.path, where.key("target"));
        if (node < 0)
            return;
        const Node& target = tree_.nodes[static_cast<std::size_t>(node)];
        if (!target.broken && !hasOperation(target, call.op)) {
            report_.add(where.key("op"), quote(call.target.path) + " has nothing with an operation " + quote(call.op));
            return;
        }
        call.target.node = node;
    }

    static bool hasOperation(const Node& node, const std::string& op) {
        for (const auto& spec : node.components)
            if (spec.type->operations.count(op))
                return true;
        return false;
    }

    Tree& tree_;
    int from_;
    const char* scope_;
    Report& report_;
};

} // namespace

void resolveRefs(Tree& tree, bool inTemplate, Report& report) {
    Resolver resolver(tree, inTemplate, report);
    for (std::size_t n = 0; n < tree.nodes.size(); ++n) {
        std::string path; // worked out only when a message needs it
        for (auto& spec : tree.nodes[n].components)
            for (auto& setting : spec.fields) {
                // Null, plain values and references already resolved leave this false. One open
                // element is enough to send a whole list on, and value() then skips the elements
                // that already have a node.
                bool open = false;
                forEachValue(setting.value, [&open](Value& v) {
                    const int* node = referredNode(v);
                    open = open || (node && *node < 0);
                });
                if (!open)
                    continue;
                if (path.empty())
                    path = tree.path(static_cast<int>(n));
                resolver.value(setting.value,
                               Where().object(path).component(spec.type->name).field(setting.field->name));
            }
    }
}

} // namespace mw::content
