#pragma once
// Small steps on scene references that the stage behaviours share. Each one tests its
// reference and skips the step when the reference is empty or its object has gone, so a
// missing piece of a scene costs that one effect and never the stage.
#include <string>

#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace mw {
class World;
class SceneObject;
}

namespace game::steps {

// A template instance at a world position and rotation (none by default).
mw::SceneObject* spawn(mw::World& world, const mw::TemplateRef& templ, const mw::Vec3& position,
                       const mw::Quat& rotation = mw::Quat(1, 0, 0, 0));
// A template instance at the template's own pose: sound objects, which play when created.
mw::SceneObject* spawn(mw::World& world, const mw::TemplateRef& templ);
// Turned about the world y axis, as the figures that face the camera are.
mw::Quat yawed(float degrees);
// The yaw that turns a stage's captions, bursts and pick-ups to face the camera, which looks
// along -x.
inline constexpr float kFacingCamera = -90;

void show(const mw::ObjectRef& object, bool on);
void setText(const mw::ComponentRef<mw::Text>& label, const std::string& text);
void setColour(const mw::ComponentRef<mw::Text>& label, const mw::Color& colour);

} // namespace game::steps
