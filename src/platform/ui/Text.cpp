#include "platform/ui/Text.h"

#include "platform/core/Log.h"
#include "platform/render/PresentationChecks.h"

namespace mw {

std::optional<TextAlignment> parseTextAlignment(std::string_view name) {
    if (name == "left") return TextAlignment::Left;
    if (name == "center") return TextAlignment::Center;
    if (name == "right") return TextAlignment::Right;
    return std::nullopt;
}

void Text::awake() {
    if (parseTextAlignment(alignment)) return;
    logLine(presentation::where(*this) + ": unknown alignment '" + alignment +
            "' (known: left, center, right); aligning left");
    alignment = "left";
}

} // namespace mw
