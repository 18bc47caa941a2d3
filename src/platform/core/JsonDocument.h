#pragma once
// Reading a content file's JSON (scenes, templates, sound recipes). Engine-only: game code never
// includes it, and engine headers that game code sees don't either.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ErrorReport.h"

namespace mw {

// Ordered, so components are added (and their awake hooks run) in the order the file lists them.
using Json = nlohmann::ordered_json;

// Lists and objects inside one another in a file's JSON. An object level of a scene takes
// two (the entry and its "children" list), so this leaves room for the loader's 100 levels
// with their fields, and stops a file nested thousands deep before the copies and checks of
// such a value, which recurse, can run out of stack.
inline constexpr int kMaxJsonDepth = 512;

// The parsed document, or nothing with the syntax error (line and column) in `report`.
// Comments (// and /* */) are allowed. A key given twice in one object is an error, since
// JSON would silently keep only the last; so are a NUL byte anywhere and lists and objects
// nested deeper than kMaxJsonDepth.
std::optional<Json> parseJson(const std::string& text, Report& report);

// A value as "got ..." names it in a message; never more than a short line.
std::string describe(const Json& value);

} // namespace mw
