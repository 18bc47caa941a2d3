#pragma once
// Writes the running scene back as a scene file: its settings and every object of the scene
// (instances written out as plain objects), each field read through its type's bind table.
#include <string>
#include <vector>

namespace mw {

class World;

struct SavedScene {
    std::string text;
    // What the file could not hold as it is: components of types not registered for files,
    // references to objects outside the scene or through ambiguous names, unusable names.
    std::vector<std::string> problems;
};

SavedScene saveScene(const World& world);

} // namespace mw
