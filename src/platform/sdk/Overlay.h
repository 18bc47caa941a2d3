#pragma once
// The services' own screens (the leaderboard, achievements, a house ad) are interface trees
// built in code over the game. Each root carries an Overlay: it survives scene loads, since
// the screen belongs to the service and not to the scene under it, and interface kept across
// loads is drawn over the scene's. Escape dismisses the newest overlay that allows it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace mw {

class Button;
class Text;
class World;
class SceneObject;

class Overlay : public Behaviour {
public:
    // Escape, or the runner's "pause" while an overlay is up. True when the overlay took it
    // (even if it chose to stay, as an ad does before its skip is offered).
    virtual bool dismiss() = 0;

    // The newest overlay, or null.
    static Overlay* top(World& world);
};

// Building blocks for an overlay's interface, laid out in reference pixels like a scene's.
namespace overlay {

// A root that covers the screen with `shade` and catches every press, so nothing under it
// can be clicked while it is up. Made inside the caller's World::BuildScope.
SceneObject& backdrop(World& world, const std::string& name, const Color& shade);
SceneObject& panel(World& world, SceneObject& parent, const std::string& name, const std::string& anchor,
                   Vec2 offset, Vec2 size, const Color& colour);
Text& label(World& world, SceneObject& parent, const std::string& name, const std::string& anchor, Vec2 offset,
            Vec2 size, const std::string& text, float fontSize, const Color& colour, const std::string& alignment);
Button& button(World& world, SceneObject& parent, const std::string& name, const std::string& anchor, Vec2 offset,
               Vec2 size, const std::string& caption, const Color& colour);

} // namespace overlay

} // namespace mw
