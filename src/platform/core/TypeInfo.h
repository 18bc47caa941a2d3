#pragma once
// What the engine knows of a component class: its name in scene files, how to make one,
// its bindable fields and its operations that scheduled calls find by name. Each behaviour
// declares these once, beside its class, in a static `bind(Fields<T>&)`. The name is the
// class's own (without its namespace), so a class states it once, by being declared.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/FieldValue.h"

namespace mw {

class Behaviour;
class Component;
class Sequence;

struct FieldInfo {
    std::string name;
    FieldType type;
    // The scene must give it a value (a non-empty one for a reference): a scene that leaves
    // it out is refused when it loads instead of failing later at run time. References are
    // required unless the bind table marks them optional; other fields when it marks them.
    bool required = false;
    // Returns "" on success, else what was wrong with the value.
    std::function<std::string(Component&, const FieldValue&)> set;
    std::function<FieldValue(const Component&)> get;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create; // empty for types only code can make
    std::vector<FieldInfo> fields;                       // in declaration order
    std::map<std::string, std::function<void(Component&)>, std::less<>> operations;
    // Tests whether a component is of this type (or derives from it).
    std::function<bool(const Component&)> isInstance;
    // Which of a behaviour's frame hooks the class has its own of: the world calls only those
    // (it ticks thousands of behaviours a frame, most of which use one or two of the three).
    struct FrameHooks {
        bool fixedUpdate = true, update = true, lateUpdate = true;
    };
    FrameHooks hooks;

    const FieldInfo* field(std::string_view fieldName) const;
};

template <class C> TypeInfo& typeInfoOf();

namespace detail {
// The unqualified name of a class, from the compiler's type information.
std::string className(const std::type_info& type);

template <class V> struct FieldTraits;
template <> struct FieldTraits<int> { static FieldType type() { return {FieldKind::Int}; } };
template <> struct FieldTraits<float> { static FieldType type() { return {FieldKind::Float}; } };
template <> struct FieldTraits<double> { static FieldType type() { return {FieldKind::Float}; } };
template <> struct FieldTraits<bool> { static FieldType type() { return {FieldKind::Bool}; } };
template <> struct FieldTraits<std::string> { static FieldType type() { return {FieldKind::String}; } };
template <> struct FieldTraits<Color> { static FieldType type() { return {FieldKind::Color}; } };
template <> struct FieldTraits<Vec2> { static FieldType type() { return {FieldKind::Vec2}; } };
template <> struct FieldTraits<Vec3> { static FieldType type() { return {FieldKind::Vec3}; } };
template <> struct FieldTraits<ObjectRef> { static FieldType type() { return {FieldKind::Object}; } };
template <> struct FieldTraits<TemplateRef> { static FieldType type() { return {FieldKind::Template}; } };
template <> struct FieldTraits<OperationCall> { static FieldType type() { return {FieldKind::Call}; } };
template <> struct FieldTraits<Material> { static FieldType type() { return {FieldKind::Material}; } };
template <class C> struct FieldTraits<ComponentRef<C>> {
    static FieldType type();
};
template <class E> struct FieldTraits<std::vector<E>> {
    static FieldType type() {
        FieldType t{FieldKind::List};
        t.element = std::make_shared<FieldType>(FieldTraits<E>::type());
        return t;
    }
};

// Converts one loaded value into a field's C++ type; returns "" or the reason it can't.
std::string assignValue(int& out, const FieldValue& v);
std::string assignValue(float& out, const FieldValue& v);
std::string assignValue(double& out, const FieldValue& v);
std::string assignValue(bool& out, const FieldValue& v);
std::string assignValue(std::string& out, const FieldValue& v);
std::string assignValue(Color& out, const FieldValue& v);
std::string assignValue(Vec2& out, const FieldValue& v);
std::string assignValue(Vec3& out, const FieldValue& v);
std::string assignValue(ObjectRef& out, const FieldValue& v);
std::string assignValue(TemplateRef& out, const FieldValue& v);
std::string assignValue(OperationCall& out, const FieldValue& v);
std::string assignValue(Material& out, const FieldValue& v);
std::string assignComponent(ComponentHandle& out, const FieldValue& v, const TypeInfo& wanted);

template <class C> std::string assignValue(ComponentRef<C>& out, const FieldValue& v) {
    ComponentHandle h;
    std::string err = assignComponent(h, v, typeInfoOf<C>());
    if (err.empty()) out = ComponentRef<C>(h);
    return err;
}

template <class E> std::string assignValue(std::vector<E>& out, const FieldValue& v) {
    if (!v.is<FieldList>()) return "expected a list";
    std::vector<E> result;
    const auto& list = v.as<FieldList>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        E element{};
        std::string err = assignValue(element, list[i]);
        if (!err.empty()) return "element " + std::to_string(i) + ": " + err;
        result.push_back(std::move(element));
    }
    out = std::move(result);
    return {};
}

inline FieldValue toValue(int v) { return static_cast<double>(v); }
inline FieldValue toValue(float v) { return static_cast<double>(v); }
inline FieldValue toValue(double v) { return v; }
inline FieldValue toValue(bool v) { return v; }
inline FieldValue toValue(const std::string& v) { return v; }
inline FieldValue toValue(const Color& v) { return v; }
inline FieldValue toValue(const Vec2& v) { return v; }
inline FieldValue toValue(const Vec3& v) { return v; }
inline FieldValue toValue(const ObjectRef& v) { return v; }
inline FieldValue toValue(const TemplateRef& v) { return v; }
inline FieldValue toValue(const OperationCall& v) { return v; }
// No material at all reads back as null, as a file gives it.
inline FieldValue toValue(const Material& v) { return v == Material{} ? FieldValue{} : FieldValue{v}; }
template <class C> FieldValue toValue(const ComponentRef<C>& v) { return v.handle(); }
template <class E> FieldValue toValue(const std::vector<E>& v) {
    FieldList list;
    for (const auto& e : v) list.push_back(toValue(e));
    return list;
}
} // namespace detail

// The builder a behaviour's `bind` fills in.
template <class T> class Fields {
public:
    explicit Fields(TypeInfo& info) : info_(info) {}

    template <class V> Fields& field(std::string name, V T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = detail::FieldTraits<V>::type();
        f.set = [member](Component& c, const FieldValue& v) {
            return detail::assignValue(static_cast<T&>(c).*member, v);
        };
        f.get = [member](const Component& c) { return detail::toValue(static_cast<const T&>(c).*member); };
        f.required = f.type.isReference();
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Marks the field declared last as one the scene must fill (references already are).
    Fields& required() {
        if (!info_.fields.empty()) info_.fields.back().required = true;
        return *this;
    }
    // Marks the reference declared last as one the scene may leave out or give as null.
    Fields& optional() {
        if (!info_.fields.empty()) info_.fields.back().required = false;
        return *this;
    }

    // An operation that scheduled calls (and button listeners in scene files) reach by name.
    Fields& op(const std::string& name, void (T::*fn)()) {
        info_.operations[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    // A timed sequence started by name.
    Fields& op(const std::string& name, Sequence (T::*fn)());

private:
    TypeInfo& info_;
};

namespace detail {
// Which frame hooks a behaviour class (or a class between it and Behaviour) overrides: a
// hook's member pointer names the class that declares it. One that cannot be told (a private
// override) counts as overridden, and is called every tick as before.
template <class C> TypeInfo::FrameHooks frameHooksOf() {
    using Hook = void (Behaviour::*)();
    TypeInfo::FrameHooks h;
    if constexpr (requires { &C::fixedUpdate; }) h.fixedUpdate = !std::is_same_v<decltype(&C::fixedUpdate), Hook>;
    if constexpr (requires { &C::update; }) h.update = !std::is_same_v<decltype(&C::update), Hook>;
    if constexpr (requires { &C::lateUpdate; }) h.lateUpdate = !std::is_same_v<decltype(&C::lateUpdate), Hook>;
    return h;
}
} // namespace detail

template <class C> TypeInfo& typeInfoOf() {
    static TypeInfo info = [] {
        TypeInfo t;
        t.name = detail::className(typeid(C));
        if constexpr (std::is_base_of_v<Behaviour, C>) t.hooks = detail::frameHooksOf<C>();
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            t.create = [] { return std::unique_ptr<Component>(new C()); };
        t.isInstance = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        if constexpr (requires(Fields<C>& f) { C::bind(f); }) {
            Fields<C> f(t);
            C::bind(f);
        }
        return t;
    }();
    return info;
}

template <class C> FieldType detail::FieldTraits<ComponentRef<C>>::type() {
    FieldType t{FieldKind::Component};
    t.component = &typeInfoOf<C>();
    return t;
}

// The component classes scene files can name, each by its class name:
// `registry.add<RigidBody, BoxCollider>()`.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class... Cs> void add() { (addType(typeInfoOf<Cs>()), ...); }
    const TypeInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    void addType(TypeInfo& info) { types_[info.name] = &info; }
    std::map<std::string, TypeInfo*, std::less<>> types_;
};

} // namespace mw
