#include "platform/content/ContentRules.h"

namespace mw {

namespace {
std::vector<ContentRule>& rules() {
    static std::vector<ContentRule> all;
    return all;
}
} // namespace

void addContentRule(ContentRule rule) { rules().push_back(std::move(rule)); }

const std::vector<ContentRule>& contentRules() { return rules(); }

} // namespace mw
