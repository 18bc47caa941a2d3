#include "platform/content/ContentRules.h"

namespace mw {

namespace {
std::vector<ContentRule>& rules() {
    static std::vector<ContentRule> all;
    return all;
}
std::vector<SceneRule>& wholeSceneRules() {
    static std::vector<SceneRule> all;
    return all;
}
} // namespace

void addContentRule(ContentRule rule) { rules().push_back(std::move(rule)); }

const std::vector<ContentRule>& contentRules() { return rules(); }

void addSceneRule(SceneRule rule) { wholeSceneRules().push_back(std::move(rule)); }

const std::vector<SceneRule>& sceneRules() { return wholeSceneRules(); }

} // namespace mw
