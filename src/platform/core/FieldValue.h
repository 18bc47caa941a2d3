#pragma once
// A value as a scene file gives it, after references are resolved: what the loader hands to
// a behaviour's field setter, and what a getter hands back for saving a scene.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Material.h"
#include "platform/core/Math.h"

namespace mw {

// A named operation to run on an object: what a button runs when clicked. It runs on the
// first component of the target that has an operation of that name.
struct OperationCall {
    ObjectRef target;
    std::string op;
};

struct FieldValue;
using FieldList = std::vector<FieldValue>;

struct FieldValue {
    std::variant<std::monostate, bool, double, std::string, Color, Vec2, Vec3, ObjectRef, TemplateRef,
                 ComponentHandle, OperationCall, Material, FieldList>
        value;

    FieldValue() = default;
    template <class V>
    FieldValue(V v) : value(std::move(v)) {} // NOLINT: every alternative converts

    template <class V> bool is() const { return std::holds_alternative<V>(value); }
    template <class V> const V& as() const { return std::get<V>(value); }
};

// What a field accepts; the loader reads it to parse and check scene values.
enum class FieldKind { Int, Float, Bool, String, Color, Vec2, Vec3, Object, Template, Component, Call, Material, List };

struct TypeInfo;

struct FieldType {
    FieldType() = default;
    FieldType(FieldKind k) : kind(k) {} // NOLINT: a kind alone is a complete type

    FieldKind kind = FieldKind::Int;
    const TypeInfo* component = nullptr;  // for Component: the class the reference must be
    std::shared_ptr<FieldType> element;   // for List: the element type

    std::string describe() const;
    // An object, component or template reference (not a list of them).
    bool isReference() const {
        return kind == FieldKind::Object || kind == FieldKind::Component || kind == FieldKind::Template;
    }
};

} // namespace mw
