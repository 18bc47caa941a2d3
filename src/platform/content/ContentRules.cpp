/*
 * Keeps three lists of rules, each in the order its rules were added, and hands them out by
 * reference. The ready-made field rules are closures: they get the value and the content to judge
 * it by when they are called.
 */
#include "platform/content/ContentRules.h"

namespace mw {

namespace {
// Built on the first call, so a rule can be added during another file's static initialisation,
// whatever the order.
std::vector<ContentRule>& rules() {
    static std::vector<ContentRule> all;
    return all;
}
std::vector<SceneRule>& wholeSceneRules() {
    static std::vector<SceneRule> all;
    return all;
}
std::vector<RegisteredFieldRule>& perFieldRules() {
    static std::vector<RegisteredFieldRule> all;
    return all;
}
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
} // namespace

void addContentRule(ContentRule rule) { rules().push_back(std::move(rule)); }

// This is the live list: adding a rule while looping over it can invalidate the loop's iterators.
const std::vector<ContentRule>& contentRules() { return rules(); }

void addSceneRule(SceneRule rule) { wholeSceneRules().push_back(std::move(rule)); }

const std::vector<SceneRule>& sceneRules() { return wholeSceneRules(); }

void addFieldRule(std::string component, std::string field, FieldRule rule) {
    perFieldRules().push_back({std::move(component), std::move(field), std::move(rule)});
}

const std::vector<RegisteredFieldRule>& fieldRules() { return perFieldRules(); }

FieldRule namesAScene() {
    return [](const FieldFacts& value, const ContentIndex& content) -> std::string {
        if (value.isTemplate || content.hasScene(value.text)) return {};
        return quoted(value.text) + " names no scene";
    };
}

FieldRule templateTagged(std::string tag) {
    // The closure owns its tag, so the rule outlives this call.
    return [tag = std::move(tag)](const FieldFacts& value, const ContentIndex& content) -> std::string {
        if (!value.isTemplate) return {};
        const std::optional<std::string> has = content.templateTag(value.text);
        if (!has || *has == tag) return {};
        return "template " + quoted(value.text) + " is tagged " + quoted(*has) + "; it must be tagged " + quoted(tag);
    };
}

} // namespace mw
