/*
 * Checks JSON values against the type a field expects and converts them to Value. value() picks a
 * reader by the field's kind, and list() calls back into value() for its elements, so nested lists
 * work the same way. The readers share one contract: an empty optional means the reason is already
 * in the report, so callers just pass the failure on, while a null reference is a success that
 * holds an empty Value. Object, component and call paths are kept as text with node -1, to be
 * looked up once the whole tree is known.
 */
#include "platform/content/detail/ValueReader.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MessageText.h"

namespace mw::content {

namespace {

// Each text spells out a whole accepted form, so a wrong shape, a missing key and an unknown key
// all lead to the same message.
const char* const kObjectRefForm = "an object reference {\"ref\": \"Path/To/Object\"} or null";
const char* const kTemplateRefForm = "a template reference {\"template\": \"Name\"} or null";
const char* const kMaterialRefForm = "a material {\"material\": \"Name\"} or null";
const char* const kComponentRefForm = "a component reference {\"ref\": \"Path\", \"component\": \"Type\"} or null";
const char* const kCallForm = "an operation call {\"target\": \"Path/To/Object\", \"op\": \"Name\"}";
const char* const kColourForm = "a colour: [r, g, b] or [r, g, b, a] with parts from 0 to 1, or \"#rrggbb\" or "
                                "\"#rrggbbaa\"";

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes two digits per part and scales them from 0-255 to 0-1. For "#ff8000", ff gives 255 / 255 =
// 1, 80 gives 128 / 255 = about 0.502 and 00 gives 0; with no fourth pair alpha stays 1.
std::optional<Color> hexColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    float parts[4] = {1, 1, 1, 1};
    // A text of 7 characters gives i = 0 to 2 and one of 9 gives i = 0 to 3, so the digit pair
    // read is always inside the text.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = hexDigit(text[1 + i * 2]), lo = hexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

// Whether a double becomes a finite float: up to FLT_MAX plus half its step, which still rounds
// to FLT_MAX (the shortest text of FLT_MAX itself reads back a little above it).
bool fitsFloat(double d) { return std::isfinite(d) && std::fabs(d) < static_cast<double>(FLT_MAX) + 0x1p103; }

// Tells whether j is free of unknown keys, which catches a misspelt optional key that would
// otherwise be ignored. It does not show that a key is present; callers test that with contains().
bool onlyKeys(const Json& j, std::initializer_list<const char*> allowed) {
    for (const auto& item : j.items()) {
        bool known = false;
        for (const char* a : allowed)
            known = known || item.key() == a;
        if (!known)
            return false;
    }
    return true;
}

} // namespace

// Whether a component of type `named` can stand where `wanted` is asked for. The order of the
// arguments matters, as a derived type fits its base but not the reverse, and the cache key keeps
// that order.
bool isKindOf(const TypeInfo& named, const TypeInfo& wanted) {
    if (&named == &wanted)
        return true;
    // The type tests need an instance; a scratch one, made once per pair, never joins a world.
    static std::map<std::pair<const TypeInfo*, const TypeInfo*>, bool> known;
    const auto key = std::make_pair(&named, &wanted);
    if (auto it = known.find(key); it != known.end())
        return it->second;
    bool result = false;
    // A type that can't be created, or a wanted type without a test, counts as no match, and that
    // answer is remembered too.
    if (named.create && wanted.isInstance) {
        const std::unique_ptr<Component> probe = named.create();
        result = probe && wanted.isInstance(*probe);
    }
    known.emplace(key, result);
    return result;
}

void ValueReader::fail(const Where& where, const std::string& expected, const Json& got) {
    report_.add(where, "expected " + expected + ", got " + describe(got));
}

std::optional<double> ValueReader::number(const Json& j, const Where& where) {
    if (!j.is_number()) {
        fail(where, "a number", j);
        return std::nullopt;
    }
    const double d = j.get<double>();
    if (!std::isfinite(d)) {
        report_.add(where, "the number is too large");
        return std::nullopt;
    }
    return d;
}

// Accepts the three ways the JSON library stores a number: unsigned, signed and floating point. A
// whole number written as 5.0 is taken as 5, while 2.5 is refused as not an integer.
std::optional<long long> ValueReader::integer(const Json& j, const Where& where, long long min, long long max) {
    const std::string range = "from " + std::to_string(min) + " to " + std::to_string(max);
    if (!j.is_number()) {
        fail(where, "an integer", j);
        return std::nullopt;
    }
    // Must come before the signed case, because is_number_integer() is also true for unsigned
    // values. Read as a long long, 18446744073709551615 would turn into -1 and could pass the
    // range test.
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(max)) {
            report_.add(where, "expected an integer " + range + ", got " + j.dump());
            return std::nullopt;
        }
        return static_cast<long long>(u);
    }
    if (j.is_number_integer()) {
        const auto i = j.get<long long>();
        if (i < min || i > max) {
            report_.add(where, "expected an integer " + range + ", got " + j.dump());
            return std::nullopt;
        }
        return i;
    }
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::floor(d) != d) {
        fail(where, "an integer", j);
        return std::nullopt;
    }
    // The range is tested while the value is still a double, since converting one that does not
    // fit a long long is undefined behaviour.
    if (d < static_cast<double>(min) || d > static_cast<double>(max)) {
        report_.add(where, "expected an integer " + range + ", got " + j.dump());
        return std::nullopt;
    }
    return static_cast<long long>(d);
}

std::optional<bool> ValueReader::boolean(const Json& j, const Where& where) {
    if (!j.is_boolean()) {
        fail(where, "true or false", j);
        return std::nullopt;
    }
    return j.get<bool>();
}

std::optional<std::string> ValueReader::string(const Json& j, const Where& where) {
    if (!j.is_string()) {
        fail(where, "a string", j);
        return std::nullopt;
    }
    return j.get<std::string>();
}

// Refuses the names that a path could not reach: Tree::find reports an empty name as an error,
// splits at '/', and takes a path of just "." as its starting object.
std::optional<std::string> ValueReader::name(const Json& j, const Where& where) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) {
        fail(where, "a name (a non-empty string)", j);
        return std::nullopt;
    }
    const auto& text = j.get_ref<const std::string&>();
    if (text.find('/') != std::string::npos) {
        report_.add(where, "a name can't contain '/', which separates the names of a path; got " + quote(text));
        return std::nullopt;
    }
    if (text == ".") {
        report_.add(where, "an object can't be named \".\", which in a path means a template's root");
        return std::nullopt;
    }
    return text;
}

// Fills `out`, which must have room for `count` floats. On failure some of it may be unwritten, so
// callers use the parts only when this returns true.
bool ValueReader::numbers(const Json& j, std::size_t count, const char* form, const char* noun, float* out,
                          const Where& where) {
    if (!j.is_array() || j.size() != count) {
        fail(where, form, j);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            fail(where, form, j);
            return false;
        }
        // The test comes before the cast because converting a double outside the range of float is
        // undefined. A part of 1e39 is refused here, and the message counts parts from 0.
        const double d = j[i].get<double>();
        if (!fitsFloat(d)) {
            report_.add(where, "part " + std::to_string(i) + " of the " + noun + " is too large");
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

std::optional<Vec3> ValueReader::vector(const Json& j, const Where& where) {
    float parts[3];
    if (!numbers(j, 3, "a vector [x, y, z]", "vector", parts, where))
        return std::nullopt;
    return Vec3(parts[0], parts[1], parts[2]);
}

std::optional<Vec2> ValueReader::pair(const Json& j, const Where& where) {
    float parts[2];
    if (!numbers(j, 2, "two numbers [x, y]", "pair", parts, where))
        return std::nullopt;
    return Vec2(parts[0], parts[1]);
}

// A single number such as 2 is allowed in place of [x, y, z]. Everything else goes to vector(),
// which also reports the wrong forms.
std::optional<Vec3> ValueReader::scale(const Json& j, const Where& where) {
    if (!j.is_number())
        return vector(j, where);
    const double d = j.get<double>();
    if (!fitsFloat(d)) {
        report_.add(where, "the number is too large");
        return std::nullopt;
    }
    return Vec3(static_cast<float>(d));
}

std::optional<Color> ValueReader::colour(const Json& j, const Where& where) {
    if (j.is_string()) {
        if (auto c = hexColour(j.get_ref<const std::string&>()))
            return c;
        fail(where, kColourForm, j);
        return std::nullopt;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        fail(where, kColourForm, j);
        return std::nullopt;
    }
    // A list of three parts leaves the fourth, alpha, at 1.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            fail(where, kColourForm, j);
            return std::nullopt;
        }
        const double d = j[i].get<double>();
        // Written as a negated range so that a NaN, which fails both comparisons, would be refused
        // as well.
        if (!(d >= 0 && d <= 1)) {
            report_.add(where, "colour parts go from 0 to 1, got " + j[i].dump());
            return std::nullopt;
        }
        parts[i] = static_cast<float>(d);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::optional<Value> ValueReader::objectRef(const Json& j, const Where& where) {
    if (j.is_null())
        return Value{};
    // The order of the tests matters: on a const JSON object, operator[] with a missing key is
    // undefined, so is_object() and contains() have to come before j["ref"].
    if (!j.is_object() || !j.contains("ref") || !onlyKeys(j, {"ref"}) || !j["ref"].is_string() ||
        j["ref"].get_ref<const std::string&>().empty()) {
        fail(where, kObjectRefForm, j);
        return std::nullopt;
    }
    return Value{ObjectPath{j["ref"].get<std::string>()}};
}

// Only the name is checked and kept. The template's tree is not fetched through include() here,
// unlike for an entry that includes it.
std::optional<Value> ValueReader::templateRef(const Json& j, const Where& where) {
    if (j.is_null())
        return Value{};
    if (!j.is_object() || !j.contains("template") || !onlyKeys(j, {"template"}) || !j["template"].is_string()) {
        fail(where, kTemplateRefForm, j);
        return std::nullopt;
    }
    const auto name = j["template"].get<std::string>();
    if (auto why = templates_.whyNotTemplate(name); !why.empty()) {
        report_.add(where, why);
        return std::nullopt;
    }
    return Value{TemplateRef{name}};
}

// The field gets the material itself, not its name, so the material file has to be read at this
// point.
std::optional<Value> ValueReader::materialRef(const Json& j, const Where& where) {
    if (j.is_null())
        return Value{};
    if (!j.is_object() || !j.contains("material") || !onlyKeys(j, {"material"}) || !j["material"].is_string()) {
        fail(where, kMaterialRefForm, j);
        return std::nullopt;
    }
    // An empty result has its reason in the report already, so nothing more is added.
    auto material = templates_.material(j["material"].get<std::string>(), where, report_);
    if (!material)
        return std::nullopt;
    return Value{std::move(*material)};
}

// Checks what can be known without the tree: the form, that the type is registered and that it
// suits the field. Whether the object exists and has such a component is settled later by
// resolveRefs.
std::optional<Value> ValueReader::componentRef(const Json& j, const FieldType& type, const Where& where) {
    if (j.is_null())
        return Value{};
    if (!j.is_object() || !j.contains("ref") || !j.contains("component") ||
        !onlyKeys(j, {"ref", "component", "index"}) || !j["ref"].is_string() ||
        j["ref"].get_ref<const std::string&>().empty() || !j["component"].is_string()) {
        fail(where, kComponentRefForm, j);
        return std::nullopt;
    }
    ComponentPath ref;
    ref.path = j["ref"].get<std::string>();
    const auto& typeName = j["component"].get_ref<const std::string&>();
    ref.type = ComponentRegistry::instance().find(typeName);
    if (!ref.type) {
        report_.add(where, "no component type named " + quote(typeName));
        return std::nullopt;
    }
    // A field with no component type of its own accepts any registered type. Otherwise the named
    // type may be the wanted one or a kind of it, and the reference keeps the type as named, which
    // is what the resolver then looks for.
    if (type.component && !isKindOf(*ref.type, *type.component)) {
        report_.add(where, "expected a reference to a " + type.component->name + " component, got a " + typeName);
        return std::nullopt;
    }
    // Without this key the index stays 0, the first component of the type. The upper bound is the
    // largest 32-bit int, so the cast below keeps the value.
    if (j.contains("index")) {
        auto index = integer(j["index"], where.key("index"), 0, 2147483647LL);
        if (!index)
            return std::nullopt;
        ref.index = static_cast<int>(*index);
    }
    return Value{std::move(ref)};
}

// Unlike the references, a call can't be null, and both its target and its operation must be
// non-empty.
std::optional<Value> ValueReader::call(const Json& j, const Where& where) {
    if (!j.is_object() || !j.contains("target") || !j.contains("op") || !onlyKeys(j, {"target", "op"}) ||
        !j["target"].is_string() || j["target"].get_ref<const std::string&>().empty() || !j["op"].is_string() ||
        j["op"].get_ref<const std::string&>().empty()) {
        fail(where, kCallForm, j);
        return std::nullopt;
    }
    return Value{CallPath{ObjectPath{j["target"].get<std::string>()}, j["op"].get<std::string>()}};
}

// Reads on after a bad element so that each one is reported in a single pass, then drops the whole
// list. For a list of numbers, [1, "x", 3] gives one message for element 1 and no value; keeping
// the rest would move 3 to another index.
std::optional<Value> ValueReader::list(const Json& j, const FieldType& type, const Where& where) {
    if (!j.is_array()) {
        fail(where, "a list", j);
        return std::nullopt;
    }
    ValueList out;
    out.reserve(j.size());
    bool ok = true;
    const FieldType element = type.element ? *type.element : FieldType{};
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto v = value(j[i], element, where.element(i));
        if (v)
            out.push_back(std::move(*v));
        else
            ok = false;
    }
    if (!ok)
        return std::nullopt;
    return Value{std::move(out)};
}

std::optional<Value> ValueReader::value(const Json& j, const FieldType& type, const Where& where) {
    switch (type.kind) {
    case FieldKind::Int: {
        // The bounds are those of a 32-bit int. The result is stored as a double, which holds each
        // of these integers exactly, so Int and Float fields share one alternative of Value.
        auto i = integer(j, where, -2147483648LL, 2147483647LL);
        if (!i)
            return std::nullopt;
        return Value{static_cast<double>(*i)};
    }
    case FieldKind::Float: {
        auto d = number(j, where);
        if (!d)
            return std::nullopt;
        // The field may be a float; a number past its range can't be stored there.
        if (!fitsFloat(*d)) {
            report_.add(where, "the number is too large for a field (at most about 3.4e38), got " + j.dump());
            return std::nullopt;
        }
        // Kept as a double, so no precision is lost at this stage; fitsFloat only tested the
        // range.
        return Value{*d};
    }
    case FieldKind::Bool: {
        auto b = boolean(j, where);
        if (!b)
            return std::nullopt;
        return Value{*b};
    }
    case FieldKind::String: {
        auto s = string(j, where);
        if (!s)
            return std::nullopt;
        return Value{std::move(*s)};
    }
    case FieldKind::Color: {
        auto c = colour(j, where);
        if (!c)
            return std::nullopt;
        return Value{*c};
    }
    case FieldKind::Vec3: {
        auto v = vector(j, where);
        if (!v)
            return std::nullopt;
        return Value{*v};
    }
    case FieldKind::Vec2: {
        auto v = pair(j, where);
        if (!v)
            return std::nullopt;
        return Value{*v};
    }
    case FieldKind::Object: return objectRef(j, where);
    case FieldKind::Template: return templateRef(j, where);
    case FieldKind::Component: return componentRef(j, type, where);
    case FieldKind::Call: return call(j, where);
    case FieldKind::Material: return materialRef(j, where);
    case FieldKind::List: return list(j, type, where);
    }
    // Reached for a kind that has no case above, so a new FieldKind is refused with a message
    // until a reader is added for it.
    report_.add(where, "this field's type can't be set from a file");
    return std::nullopt;
}

} // namespace mw::content
