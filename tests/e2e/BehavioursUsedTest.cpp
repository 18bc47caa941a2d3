// Every behaviour the game registers is used by a shipped scene or template: a behaviour no
// content places is a behaviour nobody has seen work.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/Registration.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/TypeInfo.h"

namespace {

// Walks the whole JSON tree and adds the keys of each "components" object to the set, so children
// at any depth count. A type named directly under "override" is not collected: an override alone
// does not make a behaviour used.
void collectComponents(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "components" && value.is_object())
                for (const auto& [type, fields] : value.items()) out.insert(type);
            collectComponents(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& element : j) collectComponents(element, out);
    }
}

std::set<std::string> usedByShippedContent() {
    std::set<std::string> used;
    const std::filesystem::path content = std::filesystem::path(MW_SOURCE_DIR) / "content";
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : std::filesystem::directory_iterator(content / folder)) {
            // Comments are accepted in the files, but malformed JSON throws and fails the test, so
            // a file that can't be read is not passed over as using nothing.
            std::ifstream in(entry.path());
            collectComponents(nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true), used);
        }
    return used;
}

TEST(ShippedBehaviours, EveryBehaviourOfTheGameIsUsedByAShippedSceneOrTemplate) {
    // The order matters: the engine's names are copied before the game registers its own, and the
    // game's types are whatever the registry holds beyond that copy.
    mw::registerEngineComponents();
    const std::vector<std::string> engine = mw::ComponentRegistry::instance().names();
    game::registerTypes();
    std::set<std::string> gameTypes;
    for (const auto& name : mw::ComponentRegistry::instance().names())
        if (std::find(engine.begin(), engine.end(), name) == engine.end()) gameTypes.insert(name);
    // Had the game's types been registered earlier, they would all be in the engine's list,
    // gameTypes would be empty and the loop below would pass without checking anything.
    ASSERT_TRUE(gameTypes.count("FrogCtrl")) << "the game's behaviours were registered before the test could tell them apart";

    const std::set<std::string> used = usedByShippedContent();
    for (const auto& type : gameTypes) EXPECT_TRUE(used.count(type)) << type << " is used by no shipped scene or template";
}

} // namespace
