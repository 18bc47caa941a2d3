#pragma once
// Rules the game adds to the content check: what every object of a scene or a spawnable
// template must satisfy beyond its fields' types (say, "an object with this tag needs that
// behaviour"). They run wherever required fields are checked: in --check-content and on
// every scene load, so a scene that breaks one is refused. Scene rules look at a whole scene
// at once (say, "a scene with lane traffic needs its two screen-edge objects"). Field rules
// look at the values one field is given (say, "this setting names a scene").
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mw {

struct ObjectFacts {
    std::string name;
    std::string tag;
    std::vector<std::string> components; // registered type names, in file order
};

// Returns "" when the object is fine, else the problem, said plainly.
using ContentRule = std::function<std::string(const ObjectFacts&)>;

void addContentRule(ContentRule rule);
const std::vector<ContentRule>& contentRules();

// Given every object a scene file makes (instances expanded), in file order; returns "" or
// the problem. Templates checked on their own are not scenes and don't meet these.
using SceneRule = std::function<std::string(const std::vector<ObjectFacts>&)>;

void addSceneRule(SceneRule rule);
const std::vector<SceneRule>& sceneRules();

// What a field rule may ask of the content the value is checked against.
struct ContentIndex {
    std::function<bool(const std::string&)> hasScene;
    // The tag of a template's root object; nullopt when there is no such template or it does
    // not read (its own errors are reported anyway).
    std::function<std::optional<std::string>(const std::string&)> templateTag;
};

// One value a file gives the field: a string's text or a template's name. A list field is
// checked element by element.
struct FieldFacts {
    std::string text;
    bool isTemplate = false;
};

// Returns "" when the value is fine, else the problem; it is reported at the object, the
// component and the field.
using FieldRule = std::function<std::string(const FieldFacts&, const ContentIndex&)>;

struct RegisteredFieldRule {
    std::string component; // the registered type name
    std::string field;
    FieldRule rule;
};

void addFieldRule(std::string component, std::string field, FieldRule rule);
const std::vector<RegisteredFieldRule>& fieldRules();

// Ready-made field rules: the value names a scene of the content, or a template whose root
// object bears this tag.
FieldRule namesAScene();
FieldRule templateTagged(std::string tag);

} // namespace mw
