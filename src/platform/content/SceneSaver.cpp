/*
 * Turns a World into JSON text by walking it from its root objects down, and collects a message
 * for what it could not write faithfully. A problem does not stop the save: the value becomes
 * null, is left out or is written as it stands, and the walk goes on. Object properties such as
 * tag, layer and scale are written only when they differ from the plain value, but the fields of a
 * written component are all written. References become paths of names from the root, so much of
 * the checking is about whether such a path can find its target again.
 */
#include "platform/content/SceneSaver.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/JsonDocument.h"
#include "platform/core/MessageText.h"
#include "platform/core/World.h"

namespace mw {

namespace {

// The shortest text that reads back as the same float, so 0.1f is written 0.1.
double shortest(float f) {
    // The shortest form of a float, sign and exponent included, is well under 32 characters, which
    // leaves room for the terminator that to_chars does not write and strtod needs.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    *end = '\0';
    // Read as a double on purpose: widening 0.1f directly gives 0.10000000149..., and the JSON
    // writer would print those digits.
    return std::strtod(buf, nullptr);
}

Json vec(const Vec3& v) { return Json::array({shortest(v.x), shortest(v.y), shortest(v.z)}); }

// Good for one save only, since save() moves the collected problems out.
class Saver {
public:
    explicit Saver(const World& world) : world_(world) {}

    SavedScene save() {
        Json doc = Json::object();
        doc["settings"] = settings(world_.settings());
        Json objects = Json::array();
        for (SceneObject* root : roots())
            objects.push_back(object(*root));
        doc["objects"] = std::move(objects);
        // The replace handler swaps invalid UTF-8 in a name or string for a replacement character;
        // the default handler would throw and lose the whole save.
        return {doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", std::move(problems_)};
    }

private:
    // Objects kept across loads are left out because they don't belong to this scene.
    // unambiguous() uses the same list as the sibling level of the roots, so a name shared only
    // with a kept object does not count as a clash.
    std::vector<SceneObject*> roots() const {
        std::vector<SceneObject*> out;
        for (SceneObject* o : world_.allObjects())
            if (!o->parent() && !o->destroying() && !o->keptAcrossLoads())
                out.push_back(o);
        return out;
    }

    static Json settings(const SceneSettings& s) {
        Json j = Json::object();
        j["fixedDeltaTime"] = s.fixedDeltaTime;
        j["gravity"] = vec(s.gravity);
        j["layers"] = Json::array();
        // Layer 0 is skipped because it is the built-in Default, which object() likewise leaves
        // unwritten. With layers Default, A and B the file lists A and B.
        for (std::size_t i = 1; i < s.layers.size(); ++i)
            j["layers"].push_back(s.layers[i]);
        Json pairs = Json::array();
        // Starting b at a visits each unordered pair once and includes a layer paired with itself.
        // Three layers give 00, 01, 02, 11, 12 and 22.
        for (std::size_t a = 0; a < s.layers.size(); ++a)
            for (std::size_t b = a; b < s.layers.size(); ++b)
                if (!s.layersCollide(static_cast<int>(a), static_cast<int>(b)))
                    pairs.push_back(Json::array({s.layers[a], s.layers[b]}));
        if (!pairs.empty())
            j["noCollide"] = std::move(pairs);
        return j;
    }

    std::string path(const SceneObject& o) const { return o.parent() ? path(*o.parent()) + "/" + o.name() : o.name(); }

    // A reference by path finds its target only if no name on the way is shared by a sibling.
    bool unambiguous(const SceneObject& o) const {
        // Checks the target and then each ancestor against its own level. The object counts
        // itself, so exactly one match means the name is unique there. For "A/B", a second B under
        // A fails it, and so does a second root named A.
        for (const SceneObject* at = &o; at; at = at->parent()) {
            int same = 0;
            const auto level = at->parent() ? at->parent()->children() : roots();
            for (const SceneObject* s : level)
                same += s->name() == at->name();
            if (same != 1)
                return false;
        }
        return true;
    }

    // Gives null for no target, which is a normal value and reports nothing, and null with a
    // problem for a target outside the scene. An ambiguous target is still written, with a
    // problem, so that the path is there once the names are made to differ.
    Json objectRef(SceneObject* target, const std::string& where) {
        if (!target)
            return nullptr;
        const SceneObject* root = target;
        while (root->parent())
            root = root->parent();
        // Being kept across loads is decided by the root, so a child of a kept object is outside
        // the scene as well.
        if (&target->world() != &world_ || root->keptAcrossLoads()) {
            problems_.push_back(where + ": refers to " + quote(target->name()) +
                                ", which is not part of the scene; written as null");
            return nullptr;
        }
        if (!unambiguous(*target))
            problems_.push_back(where + ": refers to " + quote(path(*target)) +
                                ", a path that other objects share; the file will not load until names differ");
        return Json{{"ref", path(*target)}};
    }

    // Each case returns when the held value matches the field's kind and otherwise breaks out to
    // the shared message at the end. A new kind should follow that pattern, or a mismatch would go
    // unreported. `where` grows on the way down so that a message names the object, component,
    // field and list element.
    Json value(const FieldType& type, const FieldValue& v, const std::string& where) {
        switch (type.kind) {
        case FieldKind::Int:
            // Numbers are held as double here; the cast makes an Int field come out as 3 rather
            // than 3.0.
            if (v.is<double>())
                return static_cast<long long>(v.as<double>());
            break;
        case FieldKind::Float:
            if (v.is<double>()) {
                // JSON has no way to write infinity or NaN.
                if (!std::isfinite(v.as<double>())) {
                    problems_.push_back(where + ": holds " + std::to_string(v.as<double>()) +
                                        ", which a file can't give; written as null");
                    return nullptr;
                }
                return v.as<double>();
            }
            break;
        case FieldKind::Bool:
            if (v.is<bool>())
                return v.as<bool>();
            break;
        case FieldKind::String:
            if (v.is<std::string>())
                return v.as<std::string>();
            break;
        case FieldKind::Color:
            if (v.is<Color>()) {
                const Color& c = v.as<Color>();
                return Json::array({shortest(c.r), shortest(c.g), shortest(c.b), shortest(c.a)});
            }
            break;
        case FieldKind::Vec2:
            if (v.is<Vec2>())
                return Json::array({shortest(v.as<Vec2>().x), shortest(v.as<Vec2>().y)});
            break;
        case FieldKind::Vec3:
            if (v.is<Vec3>())
                return vec(v.as<Vec3>());
            break;
        case FieldKind::Object:
            if (v.is<ObjectRef>())
                return objectRef(v.as<ObjectRef>().get(), where);
            // An empty value is an unset reference, not a mismatch, so it is written as null
            // without a problem. The template, material and component cases do the same.
            if (v.is<std::monostate>())
                return nullptr;
            break;
        case FieldKind::Template:
            if (v.is<TemplateRef>())
                return v.as<TemplateRef>() ? Json{{"template", v.as<TemplateRef>().name}} : Json();
            if (v.is<std::monostate>())
                return nullptr;
            break;
        case FieldKind::Material:
            // A material is written as the name of its file; one made in code has no file.
            if (v.is<Material>()) {
                if (!v.as<Material>().name.empty())
                    return Json{{"material", v.as<Material>().name}};
                problems_.push_back(where + ": a material made in code has no file to name; written as null");
                return nullptr;
            }
            if (v.is<std::monostate>())
                return nullptr;
            break;
        case FieldKind::Component:
            if (v.is<ComponentHandle>())
                return componentRef(v.as<ComponentHandle>().get(), where);
            if (v.is<std::monostate>())
                return nullptr;
            break;
        case FieldKind::Call:
            if (v.is<OperationCall>()) {
                const auto& call = v.as<OperationCall>();
                // objectRef() may already have reported a target outside the scene; the message
                // below then adds which call was lost.
                const Json target = objectRef(call.target.get(), where + ", \"target\"");
                if (target.is_null()) {
                    problems_.push_back(where + ": a call of " + quote(call.op) +
                                        " whose target is gone; written as null, which the file won't load");
                    return nullptr;
                }
                // A call holds the bare path, so it is taken out of the {"ref": ...} object. The
                // key is sure to be there, as objectRef() gives either null or an object with
                // "ref".
                return Json{{"target", target["ref"]}, {"op", call.op}};
            }
            break;
        case FieldKind::List:
            if (v.is<FieldList>() && type.element) {
                Json list = Json::array();
                const auto& items = v.as<FieldList>();
                // Elements go through value() again with the element type, so lists of references
                // or of lists work too. An element that can't be written becomes null and keeps
                // its place, so later elements don't shift.
                for (std::size_t i = 0; i < items.size(); ++i)
                    list.push_back(value(*type.element, items[i], where + ", element " + std::to_string(i)));
                return list;
            }
            break;
        }
        problems_.push_back(where + ": the value read back does not fit the field's type; written as null");
        return nullptr;
    }

    Json componentRef(Component* c, const std::string& where) {
        if (!c)
            return nullptr;
        Json ref = objectRef(&c->object(), where);
        if (ref.is_null())
            return ref;
        // Counts the components of the same type that come before this one on the object. With
        // components A, B, A the second A gets index 1; the first gets 0, which is not written.
        int index = 0;
        for (const auto& other : c->object().components()) {
            if (other.get() == c)
                break;
            index += &other->type() == &c->type();
        }
        ref["component"] = c->type().name;
        if (index > 0)
            ref["index"] = index;
        return ref;
    }

    // Writes each field in the type's table, even one at its default value, so the saved scene
    // does not change if a default in the code does later.
    Json component(const Component& c, const std::string& where) {
        Json j = Json::object();
        if (!c.enabled())
            j["enabled"] = false;
        for (const auto& f : c.type().fields)
            j[f.name] = value(f.type, f.get(c), where + ", field " + quote(f.name));
        return j;
    }

    Json object(const SceneObject& o) {
        const std::string where = "object " + quote(path(o));
        // '/' separates the names in a path, so a name holding one could not be told from two
        // levels. The object is still written under its name.
        if (o.name().empty() || o.name() == "." || o.name().find('/') != std::string::npos)
            problems_.push_back(where + ": a name must be non-empty, not \".\" and without '/' to load again");
        Json j = Json::object();
        j["name"] = o.name();
        if (o.tag() != SceneObject::kUntagged)
            j["tag"] = o.tag();
        if (!o.activeSelf())
            j["active"] = false;
        if (o.layer() != 0) {
            const auto& layers = world_.settings().layers;
            // The layer is written by name, so its number must be a valid index into the scene's
            // layer list. Testing for a negative number first keeps the cast to an unsigned type
            // from turning it into a huge index.
            if (o.layer() > 0 && static_cast<std::size_t>(o.layer()) < layers.size())
                j["layer"] = layers[static_cast<std::size_t>(o.layer())];
            else
                problems_.push_back(where + ": layer " + std::to_string(o.layer()) + " has no name; left on Default");
        }
        if (o.isStatic())
            j["static"] = true;
        if (o.localPosition() != Vec3(0))
            j["position"] = vec(o.localPosition());
        if (const Vec3 e = o.localEulerAngles(); e != Vec3(0))
            j["rotation"] = vec(e);
        if (o.localScale() != Vec3(1))
            j["scale"] = vec(o.localScale());

        Json components = Json::object();
        for (const auto& c : o.components()) {
            const TypeInfo& type = c->type();
            // Having the right name is not enough: the registry must hold this very type under it,
            // and the type must have a create function, or a loader could not make the component
            // from the file.
            if (ComponentRegistry::instance().find(type.name) != &type || !type.create) {
                problems_.push_back(where + ": a component of type " + quote(type.name) +
                                    " is not registered for files; left out");
                continue;
            }
            Json fields = component(*c, where + ", component " + quote(type.name));
            if (!components.contains(type.name)) {
                components[type.name] = std::move(fields);
            } else {
                // The second component of a type turns the single object into an array, and later
                // ones are appended: {"A": {...}} becomes {"A": [{...}, {...}]}. component()
                // always gives an object, so an array here can only be one made by this step. The
                // array keeps component order, which is what the index in componentRef() counts.
                Json& slot = components[type.name];
                if (!slot.is_array())
                    slot = Json::array({Json(slot)});
                slot.push_back(std::move(fields));
            }
        }
        if (!components.empty())
            j["components"] = std::move(components);

        // Children are nested inside their parent in their existing order. One being destroyed is
        // dropped together with everything below it.
        Json children = Json::array();
        for (SceneObject* child : o.children())
            if (!child->destroying())
                children.push_back(object(*child));
        if (!children.empty())
            j["children"] = std::move(children);
        return j;
    }

    const World& world_;
    std::vector<std::string> problems_;
};

} // namespace

SavedScene saveScene(const World& world) { return Saver(world).save(); }

} // namespace mw
