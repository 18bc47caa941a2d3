/*
 * Turns a finished tree into live objects in a World, in two passes inside one build scope. The
 * first pass creates or reuses an object for each node, sets its properties, adds its components
 * and records pointers to both in Made; the second converts the stored values with toFieldValue
 * and sets the fields. The split matters because a field may refer to an object that comes later
 * in the tree. Problems met here are logged and the build goes on.
 */
#include "platform/content/detail/TreeBuilder.h"

#include "platform/core/Log.h"
#include "platform/core/MessageText.h"
#include "platform/core/World.h"

namespace mw::content {

namespace {

// Pointers by tree position: objects[n] belongs to node n, and components[n][c] to entry c of that
// node's component list. This is what lets the indices in a resolved reference be used directly.
struct Made {
    std::vector<SceneObject*> objects;
    std::vector<std::vector<Component*>> components;
};

// Indices are used unchecked, so references must be resolved first: a node of -1 would become a
// huge index. A null from the file arrives as monostate and gives an empty FieldValue.
FieldValue toFieldValue(const Value& value, const Made& made) {
    return std::visit(
        [&made](const auto& v) -> FieldValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return FieldValue{};
            } else if constexpr (std::is_same_v<V, ObjectPath>) {
                return ObjectRef(made.objects[static_cast<std::size_t>(v.node)]);
            } else if constexpr (std::is_same_v<V, ComponentPath>) {
                return ComponentHandle(
                    made.components[static_cast<std::size_t>(v.node)][static_cast<std::size_t>(v.component)]);
            } else if constexpr (std::is_same_v<V, CallPath>) {
                return OperationCall{ObjectRef(made.objects[static_cast<std::size_t>(v.target.node)]), v.op};
            } else if constexpr (std::is_same_v<V, ValueList>) {
                FieldList list;
                list.reserve(v.size());
                for (const auto& element : v)
                    list.push_back(toFieldValue(element, made));
                return list;
            } else {
                return v;
            }
        },
        value.v);
}

int layerOf(const World& world, const Node& node, const Tree& tree, std::size_t n, const std::string& what) {
    const int layer = world.settings().layerIndex(node.layer);
    if (layer >= 0)
        return layer;
    // Scenes are checked against their own layers; only a template spawned by code into a
    // scene without the layer gets here.
    logLine(what + ": object " + quote(tree.path(static_cast<int>(n))) + " is on layer " + quote(node.layer) +
            ", which this scene does not have; it goes on layer Default");
    return 0;
}

} // namespace

void buildTree(World& world, const Tree& tree, SceneObject* root, const std::string& what) {
    World::BuildScope scope(world);
    Made made;
    made.objects.resize(tree.nodes.size());
    made.components.resize(tree.nodes.size());
    for (std::size_t n = 0; n < tree.nodes.size(); ++n) {
        const Node& node = tree.nodes[n];
        // Relies on parents coming before their children in the tree, so the parent's entry is
        // already filled when a child is reached.
        SceneObject* parent = node.parent >= 0 ? made.objects[static_cast<std::size_t>(node.parent)] : nullptr;
        SceneObject& object = (root && n == 0) ? *root : world.createObject(node.name, parent);
        object.setName(node.name);
        object.setTag(node.tag);
        object.setLayer(layerOf(world, node, tree, n, what));
        object.setStatic(node.isStatic);
        object.setActive(node.active);
        // A given root is overwritten like the other nodes, so a position, rotation or scale it
        // had before the call is lost.
        object.setLocalPosition(node.position);
        object.setLocalEulerAngles(node.rotation);
        object.setLocalScale(node.scale);
        for (const auto& spec : node.components) {
            Component& c = object.addComponent(*spec.type);
            if (!spec.enabled)
                c.setEnabled(false);
            made.components[n].push_back(&c);
        }
        made.objects[n] = &object;
    }
    for (std::size_t n = 0; n < tree.nodes.size(); ++n)
        for (std::size_t c = 0; c < tree.nodes[n].components.size(); ++c)
            for (const auto& setting : tree.nodes[n].components[c].fields) {
                // A non-empty text from set() is an error; it is logged and the loop carries on
                // with the next field.
                const std::string error = setting.field->set(*made.components[n][c], toFieldValue(setting.value, made));
                if (!error.empty())
                    logLine(what + ": object " + quote(tree.path(static_cast<int>(n))) + ", field " +
                            quote(setting.field->name) + ": " + error);
            }
}

} // namespace mw::content
