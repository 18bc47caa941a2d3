#pragma once
// What reading one file needs to know of the other templates.
#include <string>

#include "platform/content/detail/Errors.h"
#include "platform/content/detail/Tree.h"

namespace mw::content {

class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // The checked tree of a template an entry includes, or null with the reason already in
    // `report` (unknown name, a cycle, or the template's own errors).
    virtual const Tree* include(const std::string& name, const Where& where, Report& report) = 0;
    // "" when `name` is a template that exists, else why it is not.
    virtual std::string whyNotTemplate(const std::string& name) const = 0;
};

} // namespace mw::content
