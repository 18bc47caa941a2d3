// Every sound object of the shipped content: a one-shot sound follows the effects level and
// removes itself once played; a looped track (the music, kept across scene loads) never does,
// or it would fall silent, or go with the first scene that made it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Json = nlohmann::json;

struct SoundObject {
    std::string where; // file and object name
    Json components;
};

// Every object (a template's root, a child, a scene object) that has an AudioSource.
void collect(const Json& object, const std::string& file, std::vector<SoundObject>& out) {
    if (object.is_object()) {
        for (const char* key : {"components", "override"}) {
            const auto it = object.find(key);
            if (it != object.end() && it->is_object() && it->contains("AudioSource"))
                out.push_back({file + " \"" + object.value("name", "") + "\"", *it});
        }
        for (const auto& [key, value] : object.items())
            if (key != "components" && key != "override") collect(value, file, out);
    } else if (object.is_array()) {
        for (const auto& element : object) collect(element, file, out);
    }
}

TEST(ShippedSounds, OneShotSoundsFollowTheEffectsLevelAndGoAwayLoopedTracksStay) {
    const std::filesystem::path content = std::filesystem::path(MW_SOURCE_DIR) / "content";
    std::vector<SoundObject> sounds;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : std::filesystem::directory_iterator(content / folder)) {
            std::ifstream in(entry.path());
            collect(Json::parse(in, nullptr, true, /*ignore_comments=*/true), std::string(folder) + "/" + entry.path().filename().string(), sounds);
        }
    int oneShots = 0, loops = 0;
    for (const SoundObject& s : sounds) {
        const Json& source = s.components.at("AudioSource");
        const bool looped = source.value("loop", false);
        const bool autoDel = s.components.contains("AutoDel");
        if (looped) {
            ++loops;
            EXPECT_FALSE(autoDel) << s.where << ": a looped track must outlive the sound's length";
        } else {
            ++oneShots;
            EXPECT_TRUE(autoDel) << s.where << ": a one-shot sound without AutoDel stays in the scene for ever";
            EXPECT_TRUE(s.components.contains("SFXVolSet")) << s.where << ": a one-shot sound follows the effects level";
        }
    }
    EXPECT_GE(loops, 2) << "the menus' and the stages' music";
    EXPECT_GE(oneShots, 20);
}

} // namespace
