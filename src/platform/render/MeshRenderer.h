#pragma once
// Draws one flat-shaded primitive in the object's pose, in its material's colour. The fields
// are what scene files set; material() and setMaterial() treat colour, name and unlit as one
// value so code can swap the whole look and put it back.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Material.h"
#include "platform/render/Primitive.h"

namespace mw {

class MeshRenderer : public Component, public Tintable {
public:
    std::string primitive = "box";
    Color colour;
    std::string materialName;
    bool unlit = false;
    bool visible = true;

    static void bind(Fields<MeshRenderer>& f) {
        f.field("primitive", &MeshRenderer::primitive)
            .field("colour", &MeshRenderer::colour)
            .field("material", &MeshRenderer::materialName)
            .field("unlit", &MeshRenderer::unlit)
            .field("visible", &MeshRenderer::visible);
    }

    Material material() const { return {materialName, colour, unlit}; }
    void setMaterial(const Material& m);

    // The shape to draw; a name that is not a primitive draws a box.
    Primitive shape() const { return parsePrimitive(primitive).value_or(Primitive::Box); }
    bool blended() const { return colour.a < 1; }

    Color tint() const override { return colour; }
    void setTint(const Color& c) override { colour = c; }

    // A misspelt primitive is reported once here and drawn as a box from then on.
    void awake() override;
};

} // namespace mw
