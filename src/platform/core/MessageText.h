#pragma once
// Small text helpers for messages about content: scene files, templates and sound recipes.
#include <string>
#include <string_view>
#include <vector>

namespace mw {

// A name or value in double quotes, control characters escaped and long text cut short, so a
// message stays one readable line whatever the file held.
std::string quote(std::string_view text);

// "a, b, c"
std::string joinList(const std::vector<std::string>& items);

} // namespace mw
