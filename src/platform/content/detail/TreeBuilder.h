#pragma once
// Makes the objects of a checked tree, inside one build scope: every object and component
// first, then every field, so references find their targets and awake sees finished objects.
#include <string>

#include "platform/content/detail/Tree.h"

namespace mw {
class World;
class SceneObject;
} // namespace mw

namespace mw::content {

// For a scene, `root` is null and the tree's roots become root objects. For a template,
// node 0 goes onto `root`, the object World made for the instance; `what` names the
// template in the log should one of its layers be missing from the running scene.
void buildTree(World& world, const Tree& tree, SceneObject* root, const std::string& what);

} // namespace mw::content
