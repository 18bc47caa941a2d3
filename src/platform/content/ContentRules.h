#pragma once
// Rules the game adds to the content check: what every object of a scene or a spawnable
// template must satisfy beyond its fields' types (say, "an object with this tag needs that
// behaviour"). They run wherever required fields are checked: in --check-content and on
// every scene load, so a scene that breaks one is refused. Scene rules look at a whole scene
// at once (say, "a scene with lane traffic needs its two screen-edge objects").
#include <functional>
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

} // namespace mw
