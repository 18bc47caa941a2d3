/*
 * Compares the running scene's files with the stamps noted earlier and, on a difference, checks
 * the scene and either reloads it or shows the first error in a banner. watch sets the scene name
 * and stamps that poll compares against, and poll renews them before acting on the check, so one
 * save is handled once.
 */
#include "platform/app/LiveContent.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace mw {

void LiveContent::watch() {
    scene_ = world_.sceneName();
    stamps_.clear();
    for (ContentFileRef& file : content_.filesOf(scene_)) {
        // The stamp has to be taken before the next line moves file away.
        std::string stamp = content_.stamp(file);
        stamps_.emplace_back(std::move(file), std::move(stamp));
    }
}

void LiveContent::poll() {
    // A scene the game itself moved to (or a reload that went through) is watched from now on.
    if (world_.sceneName() != scene_) {
        watch();
        return;
    }
    std::string saved;
    for (const auto& [file, stamp] : stamps_)
        if (content_.stamp(file) != stamp) {
            // The search stops at the first changed file, so when several were saved together the
            // log names just one.
            saved = content_.displayPath(file);
            break;
        }
    if (saved.empty()) return;

    content_.relist(); // a save may have made a template or material the scene now names
    const std::vector<std::string> errors = content_.checkScene(scene_);
    // Runs after relist, as the save may have changed which files the scene uses, and for both
    // outcomes; otherwise a broken file would be checked and reported again at every poll.
    watch();
    if (errors.empty()) {
        logLine("live-content: " + saved + " saved; reloading scene '" + scene_ + "'");
        world_.loadScene(scene_);
        return;
    }
    std::string line = errors.front();
    // With three errors the line ends in "(and 2 more)".
    if (errors.size() > 1) line += " (and " + std::to_string(errors.size() - 1) + " more)";
    logLine("live-content: scene '" + scene_ + "' not reloaded: " + line);
    show(line);
}

void LiveContent::show(const std::string& line) {
    // A null handle means there is no banner to reuse, so a strip with one text child is built;
    // otherwise only the text below changes.
    SceneObject* banner = banner_.get();
    if (!banner) {
        World::BuildScope scope(world_); // fields first, then awake lays it out
        SceneObject& strip = world_.createObject("LiveContentError");
        auto& rect = strip.addComponent<UiRect>();
        rect.anchor = "top";
        rect.size = {1280, 34};
        strip.addComponent<Image>().colour = {0.1f, 0.02f, 0.02f, 0.85f};
        SceneObject& label = world_.createObject("Line", &strip);
        auto& labelRect = label.addComponent<UiRect>();
        labelRect.size = {1260, 34};
        auto& text = label.addComponent<Text>();
        text.colour = {1, 0.55f, 0.45f, 1};
        text.fontSize = 15;
        text.alignment = "center";
        banner = &strip;
        banner_ = ObjectRef(banner);
    }
    // The label is found as the strip's first child, which shownError relies on as well.
    if (!banner->children().empty())
        if (auto* text = banner->children().front()->getComponent<Text>()) text->text = line;
}

std::string LiveContent::shownError() const {
    const SceneObject* banner = banner_.get();
    if (!banner || banner->children().empty()) return {};
    const auto* text = banner->children().front()->getComponent<Text>();
    return text ? text->text : std::string();
}

} // namespace mw
