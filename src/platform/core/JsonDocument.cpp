#include "platform/core/JsonDocument.h"

#include <set>
#include <vector>

#include "platform/core/MessageText.h"

namespace mw {

namespace {

std::pair<std::size_t, std::size_t> lineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    const std::size_t end = std::min(byte, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The library's message after its own prefix and position ("syntax error while parsing ...").
std::string reason(const std::string& what) {
    const auto colon = what.find(": ");
    std::string tail = colon == std::string::npos ? what : what.substr(colon + 2);
    // The message quotes the bytes it read last, which may be anything the file held.
    for (char& c : tail)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return tail;
}

// Thrown from the parser's callback to stop at the first list or object past the depth limit.
struct TooDeep {};

} // namespace

std::optional<Json> parseJson(const std::string& text, Report& report) {
    // The library takes a NUL byte for the end of the text and would quietly ignore what
    // follows it; in a string it is an error anyway, so anywhere it is one.
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        const auto [line, column] = lineAndColumn(text, nul);
        report.add({}, "line " + std::to_string(line) + ", column " + std::to_string(column) +
                           ": a NUL byte; a content file is text");
        return std::nullopt;
    }
    std::vector<std::set<std::string>> openObjects;
    std::set<std::string> duplicates;
    auto watchKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::array_start:
            if (depth >= kMaxJsonDepth)
                throw TooDeep{};
            break;
        case Json::parse_event_t::object_start:
            if (depth >= kMaxJsonDepth)
                throw TooDeep{};
            openObjects.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            if (!openObjects.empty())
                openObjects.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!openObjects.empty() && !openObjects.back().insert(parsed.get<std::string>()).second)
                duplicates.insert(parsed.get<std::string>());
            break;
        default: break;
        }
        return true;
    };
    try {
        Json doc = Json::parse(text, watchKeys, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        for (const auto& key : duplicates)
            report.add({}, "the key " + quote(key) + " is given twice in one object; give it once");
        if (!duplicates.empty())
            return std::nullopt;
        return doc;
    } catch (const TooDeep&) {
        report.add({}, "lists and objects nest more than " + std::to_string(kMaxJsonDepth) +
                           " levels deep; a content file needs far fewer");
    } catch (const Json::parse_error& e) {
        const auto [line, column] = lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        report.add({}, "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason(e.what()));
    } catch (const Json::exception& e) {
        report.add({}, "not readable as JSON: " + reason(e.what()));
    }
    return std::nullopt;
}

std::string describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: return quote(value.get_ref<const std::string&>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.dump();
    case Json::value_t::array: return value.empty() ? "an empty list" : "a list of " + std::to_string(value.size());
    case Json::value_t::object: return "an object";
    default: return "a value of another kind";
    }
}

} // namespace mw
