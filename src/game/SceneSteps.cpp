/*
 * Wraps template instancing, activation and label changes in a null test made at the moment of the
 * call, and keeps no state of its own.
 */
#include "game/SceneSteps.h"

#include "platform/core/World.h"

namespace game::steps {

mw::SceneObject* spawn(mw::World& world, const mw::TemplateRef& templ, const mw::Vec3& position,
                       const mw::Quat& rotation) {
    // Null is also the answer for an unset template, so test the result before using it.
    if (!templ) return nullptr;
    return world.instantiate(templ, position, rotation);
}

mw::SceneObject* spawn(mw::World& world, const mw::TemplateRef& templ) {
    if (!templ) return nullptr;
    return world.instantiate(templ);
}

// The angle goes in as the y component, so yawed(kFacingCamera) is a turn of -90 degrees about y.
mw::Quat yawed(float degrees) { return mw::quatFromEuler({0, degrees, 0}); }

void show(const mw::ObjectRef& object, bool on) {
    if (mw::SceneObject* o = object.get()) o->setActive(on);
}

void setText(const mw::ComponentRef<mw::Text>& label, const std::string& text) {
    if (mw::Text* t = label.get()) t->text = text; // one look-up of the handle, not two
}

void setColour(const mw::ComponentRef<mw::Text>& label, const mw::Color& colour) {
    if (mw::Text* t = label.get()) t->colour = colour;
}

} // namespace game::steps
