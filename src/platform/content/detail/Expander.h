#pragma once
// Turns the object entries of one file into its tree: plain objects, template instances with
// their overrides, and repeats. Values are read for their fields' types here; references are
// left for the resolver, since they may point at objects further down the file.
#include <optional>
#include <string>
#include <vector>

#include "platform/content/detail/TemplateSource.h"
#include "platform/content/detail/Tree.h"
#include "platform/content/detail/ValueReader.h"
#include "platform/core/JsonDocument.h"

namespace mw::content {

class Expander {
public:
    Expander(TemplateSource& templates, Report& report);

    // The "objects" list of a scene: each entry is a root.
    void sceneObjects(const Json& list);
    // A template file: one entry, the instance's root, named after the template unless it says.
    void templateRoot(const Json& entry, const std::string& templateName);

    Tree& tree() { return tree_; }

private:
    // What an entry, a per-index entry of a repeat or a child override changes on one object.
    struct Changes {
        std::optional<std::string> name, tag, layer;
        std::optional<bool> active, isStatic;
        std::optional<Vec3> position, rotation, scale;
        struct Field {
            int component;
            const FieldInfo* field;
            Value value;
        };
        struct Enable {
            int component;
            bool enabled;
        };
        std::vector<Field> fields;
        std::vector<Enable> enables;
    };
    // An instance's changes, with those of its descendants by node index in the template's tree.
    struct Patch : Changes {
        std::vector<std::pair<int, Changes>> children;
    };

    void entry(const Json& e, int parent, const std::string& parentPath, std::size_t index);
    void plain(const Json& e, int parent, const std::string& path, const std::string* defaultName);
    void instance(const Json& e, int parent, const std::string& path, const std::string* defaultName);
    void repeat(const Json& e, int parent, const std::string& path);

    bool checkKeys(const Json& e, const std::vector<const char*>& allowed, const char* what, const Where& where);
    void readProps(const Json& e, Changes& p, const Where& where);
    std::optional<Patch> readPatch(const Json& e, const Tree& t, int target, const Where& where, bool withChildren);
    void readOverrides(const Json& j, const Node& target, const Where& where, Changes& p);
    void readChildOverrides(const Json& j, const Tree& t, int target, const Where& where, Patch& p);
    // The fields of one component as a file gives them: {"speed": 4, "enabled": false}; those
    // with errors are reported and left out.
    struct FieldValues {
        std::vector<std::pair<const FieldInfo*, Value>> values;
        std::optional<bool> enabled;
    };
    FieldValues readFields(const Json& j, const TypeInfo& type, const Where& where);
    // The lookup a components block and an override share: `j` holds values by component type
    // {"Type": ...}; `use(type, value, where)` runs for each registered type, an unknown one is
    // reported. `j` not being such an object is reported at `key` with `expected`.
    template <class Use>
    void eachType(const Json& j, const Where& where, const char* key, const char* expected, Use use);
    void readComponents(const Json& j, Node& node, const Where& where);

    void apply(const Changes& c, int base, int target);
    void apply(const Patch& p, int base);
    int add(Node node, int parent, const Where& where);
    int graft(const Tree& from, int parent, const Where& where);
    int placeholder(const std::string& name, int parent, const Where& where);
    bool room(std::size_t count, int deepest, const Where& where);

    TemplateSource& templates_;
    Report& report_;
    ValueReader reader_;
    Tree tree_;
    bool full_ = false; // the object limit was hit and reported; nothing more is added
};

} // namespace mw::content
