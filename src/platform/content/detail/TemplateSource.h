#pragma once
// What reading one file needs to know of the other templates and of the materials.
#include <optional>
#include <string>

#include "platform/content/detail/Tree.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Material.h"

namespace mw::content {

class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // The checked tree of a template an entry includes, or null with the reason already in
    // `report` (unknown name, a cycle, or the template's own errors).
    virtual const Tree* include(const std::string& name, const Where& where, Report& report) = 0;
    // "" when `name` is a template that exists, else why it is not.
    virtual std::string whyNotTemplate(const std::string& name) const = 0;
    // The material file `name` as a value, or nothing with the reason (unknown name, or the
    // file's own errors) already in `report`.
    virtual std::optional<Material> material(const std::string& name, const Where& where, Report& report) = 0;
};

} // namespace mw::content
