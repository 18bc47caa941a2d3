#pragma once
// How a label lines up in its rectangle.
#include <optional>
#include <string_view>

namespace mw {

enum class TextAlignment { Left, Center, Right };

// "left", "center" or "right"; nothing for any other name.
std::optional<TextAlignment> parseTextAlignment(std::string_view name);

} // namespace mw
