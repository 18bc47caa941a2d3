#pragma once
// A scene or template after checking: every instance and repeat expanded, every value read
// for its field's type and every reference resolved to an object of the same tree. Building
// objects from it can no longer fail.
#include <string>
#include <variant>
#include <vector>

#include "platform/core/FieldValue.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace mw::content {

// Until resolved, `node` is -1 and `path` is the text the file gave.
struct ObjectPath {
    std::string path;
    int node = -1;
};

struct ComponentPath {
    std::string path;
    const TypeInfo* type = nullptr; // the registered type the reference names
    int index = 0;                  // which of the object's components of that type
    int node = -1;
    int component = -1; // index into the node's components
};

// A button's call: the operation must exist on the target once it is resolved.
struct CallPath {
    ObjectPath target;
    std::string op;
};

struct Value;
using ValueList = std::vector<Value>;

struct Value {
    std::variant<std::monostate, bool, double, std::string, Color, Vec2, Vec3, ObjectPath, ComponentPath,
                 TemplateRef, CallPath, Material, ValueList>
        v;
};

struct FieldSetting {
    const FieldInfo* field = nullptr;
    Value value;
};

struct ComponentSpec {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldSetting> fields;

    // A later value of a field replaces the earlier one (an override over the template's).
    void set(const FieldInfo& field, Value value);
};

struct Node {
    std::string name;
    std::string tag = SceneObject::kUntagged;
    std::string layer = "Default";
    bool active = true;
    bool isStatic = false;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0}; // Euler degrees
    Vec3 scale{1, 1, 1};
    int parent = -1;
    int depth = 0;
    std::vector<int> children;
    std::vector<ComponentSpec> components;
    // Stands in for an instance whose template failed: its errors are already reported, so
    // references into it fail quietly instead of adding noise.
    bool broken = false;
};

// Parents come before their children. A template's tree has one root, node 0.
struct Tree {
    std::vector<Node> nodes;

    std::string path(int node) const; // names from the file's root level, "Road/Lane1/Car3"
    std::vector<int> roots() const;
    int maxDepth() const;

    // The object a "/"-path names, below `from` (or among the roots when `from` is -1); "."
    // is `from` itself. On failure -1, with `why` set, or left empty when the path runs into
    // a broken instance whose errors are already known.
    int find(int from, std::string_view path, std::string& why) const;
};

// The node a value refers to: -1 while unresolved, and for values that are no reference.
template <class V> int* referredNode(V& value) {
    if (auto* o = std::get_if<ObjectPath>(&value.v))
        return &o->node;
    if (auto* c = std::get_if<ComponentPath>(&value.v))
        return &c->node;
    if (auto* call = std::get_if<CallPath>(&value.v))
        return &call->target.node;
    return nullptr;
}

// Applies `fn(Value&)` to every value of the tree, list elements included.
template <class V, class Fn> void forEachValue(V& value, Fn&& fn) {
    fn(value);
    if (auto* list = std::get_if<ValueList>(&value.v))
        for (auto& element : *list)
            forEachValue(element, fn);
}

} // namespace mw::content
