#pragma once
// Reads JSON values for the types fields declare, and the pieces of object entries and
// settings. Every failure is reported with its place; the result is then empty.
#include <optional>
#include <string>

#include "platform/content/detail/TemplateSource.h"
#include "platform/content/detail/Tree.h"
#include "platform/core/JsonDocument.h"

namespace mw::content {

class ValueReader {
public:
    ValueReader(Report& report, TemplateSource& templates) : report_(report), templates_(templates) {}

    std::optional<Value> value(const Json& j, const FieldType& type, const Where& where);

    std::optional<Vec3> vector(const Json& j, const Where& where);
    std::optional<Vec2> pair(const Json& j, const Where& where); // [x, y]
    std::optional<Vec3> scale(const Json& j, const Where& where); // a vector, or one number for all axes
    std::optional<double> number(const Json& j, const Where& where);
    std::optional<long long> integer(const Json& j, const Where& where, long long min, long long max);
    std::optional<bool> boolean(const Json& j, const Where& where);
    std::optional<std::string> string(const Json& j, const Where& where);
    // An object's name: a non-empty string without '/' (it separates names in paths), and not
    // "." (a path's word for a template's root).
    std::optional<std::string> name(const Json& j, const Where& where);
    std::optional<Color> colour(const Json& j, const Where& where);

    Report& report() { return report_; }

private:
    std::optional<Value> objectRef(const Json& j, const Where& where);
    std::optional<Value> templateRef(const Json& j, const Where& where);
    std::optional<Value> materialRef(const Json& j, const Where& where);
    std::optional<Value> componentRef(const Json& j, const FieldType& type, const Where& where);
    std::optional<Value> call(const Json& j, const Where& where);
    std::optional<Value> list(const Json& j, const FieldType& type, const Where& where);
    // Reads `count` numbers that each fit a float into `out`; false once it has said why not.
    bool numbers(const Json& j, std::size_t count, const char* form, const char* noun, float* out, const Where& where);
    void fail(const Where& where, const std::string& expected, const Json& got);

    Report& report_;
    TemplateSource& templates_;
};

// Whether a component of registered type `named` can be referenced where `wanted` is asked
// for (the same class, or one derived from it).
bool isKindOf(const TypeInfo& named, const TypeInfo& wanted);

} // namespace mw::content
