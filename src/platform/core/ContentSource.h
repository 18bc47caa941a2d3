#pragma once
// Where scenes and templates come from: builders registered in code, or (later) files of the
// content folder. A source checks a scene completely before handing out its builder, so a
// broken scene is refused before the current one is torn down.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mw {

class World;
class SceneObject;

using SceneBuilder = std::function<void(World&)>;
// Fills the root object that World made for the instance (name, pose, components, children).
using TemplateBuilder = std::function<void(World&, SceneObject& root)>;

class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual std::vector<std::string> sceneNames() const = 0;
    // The builder of a scene, or nothing with `error` saying why.
    virtual std::optional<SceneBuilder> scene(const std::string& name, std::string& error) = 0;
    virtual std::optional<TemplateBuilder> templ(const std::string& name, std::string& error) = 0;
};

// Scenes and templates written in code (tests, engine defaults).
class CodeContent final : public ContentSource {
public:
    void addScene(std::string name, SceneBuilder builder);
    void addTemplate(std::string name, TemplateBuilder builder);

    std::vector<std::string> sceneNames() const override;
    std::optional<SceneBuilder> scene(const std::string& name, std::string& error) override;
    std::optional<TemplateBuilder> templ(const std::string& name, std::string& error) override;

private:
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::vector<std::pair<std::string, TemplateBuilder>> templates_;
};

} // namespace mw
