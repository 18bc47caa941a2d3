#pragma once
// A label, drawn in the rectangle of the object's UiRect (or around the object's position
// without one). The font size is in reference pixels and scales like the layout.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/TextAlignment.h"

namespace mw {

class Text : public Component, public Tintable {
public:
    std::string text;
    Color colour;
    float fontSize = 24;
    std::string alignment = "left";

    static void bind(Fields<Text>& f) {
        f.field("text", &Text::text)
            .field("colour", &Text::colour)
            .field("fontSize", &Text::fontSize)
            .field("alignment", &Text::alignment);
    }

    // How to align; a name that is not an alignment aligns left.
    TextAlignment align() const { return parseTextAlignment(alignment).value_or(TextAlignment::Left); }

    Color tint() const override { return colour; }
    void setTint(const Color& c) override { colour = c; }

    // A misspelt alignment is reported once here and aligned left from then on.
    void awake() override;
};

} // namespace mw
