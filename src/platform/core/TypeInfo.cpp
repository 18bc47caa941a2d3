/*
 * Checks loosely typed values and stores them in component fields, and finds component types by
 * name. The setters that Fields builds call the assignValue overloads, which write the target only
 * once the value has passed, so a refused one leaves the field as it was. An empty string means
 * success, any other text is the reason for refusal. Null empties an object, template or component
 * reference or a material; the other overloads here refuse it.
 */
#include "platform/core/TypeInfo.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace mw {

// Searches in declaration order, so the first of two equal names wins. The pointer goes into the
// vector and holds only until fields are added.
const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// Wording for messages. Lists describe their element in turn, so a list of Vec3 gives "list of
// vector".
std::string FieldType::describe() const {
    switch (kind) {
    case FieldKind::Int: return "integer";
    case FieldKind::Float: return "number";
    case FieldKind::Bool: return "boolean";
    case FieldKind::String: return "string";
    case FieldKind::Color: return "colour";
    case FieldKind::Vec2: return "pair of numbers";
    case FieldKind::Vec3: return "vector";
    case FieldKind::Object: return "object reference";
    case FieldKind::Template: return "template reference";
    case FieldKind::Material: return "material";
    case FieldKind::Component:
        return component ? "reference to a " + component->name + " component" : "component reference";
    case FieldKind::Call: return "operation call";
    case FieldKind::List: return "list of " + (element ? element->describe() : std::string("values"));
    }
    return "value";
}

namespace detail {

std::string className(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so mw::RigidBody becomes RigidBody.
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string assignValue(int& out, const FieldValue& v) {
    if (!v.is<double>()) return "expected an integer";
    const double d = v.as<double>();
    // Numbers arrive as doubles: 3.0 passes, 2.5 is refused. NaN is refused here too, as it never
    // equals itself, while an infinity passes and is caught by the range test below.
    if (std::floor(d) != d) return "expected an integer, got " + std::to_string(d);
    // Must come before the cast, which is undefined for a value that int can't hold. Both limits
    // are exact as doubles.
    if (d < -2147483648.0 || d > 2147483647.0) return "integer out of range";
    out = static_cast<int>(d);
    return {};
}

std::string assignValue(float& out, const FieldValue& v) {
    if (!v.is<double>()) return "expected a number";
    const double d = v.as<double>();
    // Casting a double beyond float range is undefined, and an infinity would not save back.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return "number out of range";
    out = static_cast<float>(d);
    return {};
}

std::string assignValue(double& out, const FieldValue& v) {
    if (!v.is<double>()) return "expected a number";
    if (!std::isfinite(v.as<double>())) return "number out of range";
    out = v.as<double>();
    return {};
}

std::string assignValue(bool& out, const FieldValue& v) {
    if (!v.is<bool>()) return "expected true or false";
    out = v.as<bool>();
    return {};
}

std::string assignValue(std::string& out, const FieldValue& v) {
    if (!v.is<std::string>()) return "expected a string";
    out = v.as<std::string>();
    return {};
}

std::string assignValue(Color& out, const FieldValue& v) {
    if (!v.is<Color>()) return "expected a colour";
    out = v.as<Color>();
    return {};
}

std::string assignValue(Vec2& out, const FieldValue& v) {
    if (!v.is<Vec2>()) return "expected two numbers";
    out = v.as<Vec2>();
    return {};
}

std::string assignValue(Vec3& out, const FieldValue& v) {
    if (!v.is<Vec3>()) return "expected a vector";
    out = v.as<Vec3>();
    return {};
}

// Whether the object still exists isn't checked here, unlike in assignComponent.
std::string assignValue(ObjectRef& out, const FieldValue& v) {
    if (v.is<std::monostate>()) {
        out = {};
        return {};
    }
    if (!v.is<ObjectRef>()) return "expected an object reference";
    out = v.as<ObjectRef>();
    return {};
}

std::string assignValue(TemplateRef& out, const FieldValue& v) {
    if (v.is<std::monostate>()) {
        out = {};
        return {};
    }
    if (!v.is<TemplateRef>()) return "expected a template reference";
    out = v.as<TemplateRef>();
    return {};
}

std::string assignValue(OperationCall& out, const FieldValue& v) {
    if (!v.is<OperationCall>()) return "expected an operation call";
    out = v.as<OperationCall>();
    return {};
}

// A null becomes a default Material, which toValue turns back into null, so the two directions
// agree.
std::string assignValue(Material& out, const FieldValue& v) {
    if (v.is<std::monostate>()) {
        out = {};
        return {};
    }
    if (!v.is<Material>()) return "expected a material";
    out = v.as<Material>();
    return {};
}

// A handle doesn't carry the class it should point to, so the component is looked up and tested at
// run time. It must therefore already exist when the field is set.
std::string assignComponent(ComponentHandle& out, const FieldValue& v, const TypeInfo& wanted) {
    if (v.is<std::monostate>()) {
        out = {};
        return {};
    }
    if (!v.is<ComponentHandle>()) return "expected a reference to a " + wanted.name + " component";
    Component* c = v.as<ComponentHandle>().get();
    if (!c) return "the referenced component does not exist";
    // isInstance uses a dynamic cast, so a component of a derived class is accepted where its base
    // is wanted.
    if (!wanted.isInstance(*c)) return "the referenced component is a " + c->type().name + ", not a " + wanted.name;
    out = v.as<ComponentHandle>();
    return {};
}

} // namespace detail

// Built on the first call, so code that registers types during static initialisation finds it
// ready.
ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

// The map's transparent comparison takes the string_view as it is, without building a string. An
// unknown name gives null.
const TypeInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

// Names come out in sorted order, as the map keeps them, not in the order they were added.
std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : types_) out.push_back(name);
    return out;
}

} // namespace mw
