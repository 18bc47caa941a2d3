/*
 * Keeps builders registered in code in two lists of name and builder, one for scenes and one for
 * templates. Registration goes through put and look-up through get, which returns a copy, so
 * registering a name again does not replace a builder already handed out.
 */
#include "platform/core/ContentSource.h"

#include <algorithm>

namespace mw {

namespace {
template <class Builder>
void put(std::vector<std::pair<std::string, Builder>>& list, std::string name, Builder builder) {
    // A known name has its builder replaced in place, so names stay unique and get can stop at its
    // first match.
    for (auto& [n, b] : list)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    list.emplace_back(std::move(name), std::move(builder));
}

template <class Builder>
std::optional<Builder> get(const std::vector<std::pair<std::string, Builder>>& list, const std::string& name,
                           const char* what, std::string& error) {
    for (const auto& [n, b] : list)
        if (n == name) return b;
    // Written on a miss alone; a hit leaves the caller's text untouched.
    error = std::string("no ") + what + " named '" + name + "'";
    return std::nullopt;
}
} // namespace

void CodeContent::addScene(std::string name, SceneBuilder builder) { put(scenes_, std::move(name), std::move(builder)); }

void CodeContent::addTemplate(std::string name, TemplateBuilder builder) {
    put(templates_, std::move(name), std::move(builder));
}

std::vector<std::string> CodeContent::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& entry : scenes_) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<SceneBuilder> CodeContent::scene(const std::string& name, std::string& error) {
    return get(scenes_, name, "scene", error);
}

std::optional<TemplateBuilder> CodeContent::templ(const std::string& name, std::string& error) {
    return get(templates_, name, "template", error);
}

} // namespace mw
