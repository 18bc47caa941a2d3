#pragma once
// The scene's directional light: it shines along the object's forward axis (+z), so a scene
// aims it by rotating the object. Its position does not matter.
#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class Light : public Component, public Tintable {
public:
    Color colour;
    float intensity = 1;

    static void bind(Fields<Light>& f) { f.field("colour", &Light::colour).field("intensity", &Light::intensity); }

    Color tint() const override { return colour; }
    void setTint(const Color& c) override { colour = c; }
};

} // namespace mw
