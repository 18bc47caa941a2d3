#pragma once
// Reading a content file's JSON. Kept out of every public header: only the loader's .cpp
// files see the JSON library.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/detail/Errors.h"

namespace mw::content {

// Ordered, so components are added (and their awake hooks run) in the order the file lists them.
using Json = nlohmann::ordered_json;

// The parsed document, or nothing with the syntax error (line and column) in `report`.
// Comments (// and /* */) are allowed. A key given twice in one object is an error, since
// JSON would silently keep only the last; so are a NUL byte anywhere and lists and objects
// nested deeper than kMaxJsonDepth.
std::optional<Json> parseJson(const std::string& text, Report& report);

// A value as "got ..." names it in a message; never more than a short line.
std::string describe(const Json& value);

} // namespace mw::content
