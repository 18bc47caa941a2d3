// Scenes and templates: finding them among the content sources, entering a scene,
// instantiating a template.
#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace mw {

void World::addContentSource(ContentSource& source) { sources_.insert(sources_.begin(), &source); }

std::vector<std::string> World::sceneNames() const {
    std::set<std::string> names;
    for (const ContentSource* s : sources_)
        for (auto& n : s->sceneNames()) names.insert(n);
    return {names.begin(), names.end()};
}

bool World::hasScene(const std::string& name) const {
    const auto names = sceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<SceneBuilder> World::findScene(const std::string& name, std::string& error) const {
    for (ContentSource* s : sources_) {
        const auto names = s->sceneNames();
        if (std::find(names.begin(), names.end(), name) == names.end()) continue;
        return s->scene(name, error);
    }
    error = "no scene named '" + name + "'";
    return std::nullopt;
}

bool World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        logLine("scene '" + name + "' not loaded: there is no scene of that name");
        return false;
    }
    pendingScene_ = name;
    return true;
}

bool World::loadSceneNow(const std::string& name, std::string* error) {
    std::string why;
    auto builder = findScene(name, why);
    if (!builder) {
        if (error) *error = why;
        return false;
    }
    enterScene(name, *builder);
    return true;
}

void World::enterScene(const std::string& name, const SceneBuilder& builder) {
    for (SceneObject* object : allObjects())
        if (!object->parent() && !object->keepAcrossLoads_) markDestroy(*object);
    destroyPending();
    settings_ = SceneSettings{};
    accumulator_ = 0;
    sceneName_ = name;
    {
        BuildScope scope(*this);
        builder(*this);
    }
    for (std::size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->sceneLoaded();
}

SceneObject* World::instantiate(const TemplateRef& templ, SceneObject* parent) {
    std::optional<TemplateBuilder> builder;
    std::string why; // what each source said, for a template none could make
    for (ContentSource* s : sources_) {
        std::string error;
        builder = s->templ(templ.name, error);
        if (builder) break;
        if (!error.empty() && why.find(error) == std::string::npos) why += (why.empty() ? "" : "; ") + error;
    }
    if (!builder) {
        logLine("instantiate: template '" + templ.name + "' can't be made: " +
                (why.empty() ? "no content has it" : why));
        return nullptr;
    }
    BuildScope scope(*this);
    SceneObject& root = createObject(templ.name, parent);
    (*builder)(*this, root);
    return &root;
}

SceneObject* World::instantiate(const TemplateRef& templ, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
    // The pose must be in place before the instance's awake runs, so build inside one scope.
    BuildScope scope(*this);
    SceneObject* root = instantiate(templ, parent);
    if (root) {
        root->setPosition(position);
        root->setRotation(rotation);
    }
    return root;
}

} // namespace mw
