#pragma once
// A filled rectangle over the object's UiRect: a panel, a bar, an icon. With a sprite it is
// that picture multiplied by the colour; without one, plain colour.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class Image : public Component, public Tintable {
public:
    Color colour;
    std::string sprite; // empty for a plain rectangle

    static void bind(Fields<Image>& f) { f.field("colour", &Image::colour).field("sprite", &Image::sprite); }

    Color tint() const override { return colour; }
    void setTint(const Color& c) override { colour = c; }
};

} // namespace mw
