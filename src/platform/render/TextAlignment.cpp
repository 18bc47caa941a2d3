/*
 * Turns an alignment name into its enum value by exact, case-sensitive match.
 */
#include "platform/render/TextAlignment.h"

namespace mw {

std::optional<TextAlignment> parseTextAlignment(std::string_view name) {
    if (name == "left") return TextAlignment::Left;
    if (name == "center") return TextAlignment::Center;
    if (name == "right") return TextAlignment::Right;
    return std::nullopt;
}

} // namespace mw
