/*
 * Builds one line of JSON that describes the world at the moment of the call: scene, clocks, game
 * variables, stored preferences, tags, poses and log. stateDumpLine gathers the parts into one
 * object and turns it into text at the end, without indentation, so that it stays on a single
 * line.
 */
#include "platform/app/StateDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"

namespace mw {

namespace {
// A missing object becomes JSON null, so its key is still in the dump.
nlohmann::json position(SceneObject* object) {
    if (!object) return nullptr;
    const Vec3 p = object->position();
    return nlohmann::json::array({p.x, p.y, p.z});
}

nlohmann::json triple(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json pose(SceneObject* object) {
    if (!object) return nullptr;
    return {{"position", triple(object->position())},
            {"rotation", triple(object->eulerAngles())},
            {"scale", triple(object->lossyScale())}};
}

// The variant holds a pointer to one of several types; the visit copies out the value it has now.
nlohmann::json value(const GameState::Pointer& pointer) {
    return std::visit([](auto* p) { return nlohmann::json(*p); }, pointer);
}
} // namespace

std::string stateDumpLine(World& world, const std::vector<std::string>& watched) {
    nlohmann::json dump;
    dump["scene"] = world.sceneName();
    dump["frame"] = world.time().frameCount;
    dump["time"] = {{"sinceLaunch", world.time().timeSinceLaunch},
                    {"game", world.time().time},
                    {"timeScale", world.time().timeScale}};

    // Made as empty objects because a default json value is null, which is what a group without
    // entries would show.
    nlohmann::json play = nlohmann::json::object(), flags = nlohmann::json::object();
    for (const auto& entry : GameState::instance().entries())
        (entry.group == GameState::Group::Play ? play : flags)[entry.name] = value(entry.value);
    dump["play"] = play;
    dump["flags"] = flags;

    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& e : mw::prefs(world).entries()) {
        if (e.isFloat)
            prefs[e.key] = e.floatValue;
        else
            prefs[e.key] = e.intValue;
    }
    dump["prefs"] = prefs;

    std::map<std::string, int> tags;
    // Inactive objects aren't counted, and a tag with no active object is absent rather than 0.
    for (SceneObject* object : world.allObjects())
        if (object->activeInHierarchy()) ++tags[object->tag()];
    dump["tags"] = tags;

    dump["camera"] = position(world.findWithTag("MainCamera"));
    dump["player"] = position(world.findWithTag("Player"));
    nlohmann::json watch = nlohmann::json::object();
    // A name that finds nothing is listed with null, and one given twice appears once.
    for (const std::string& name : watched) watch[name] = pose(world.find(name));
    dump["watch"] = watch;
    dump["log"] = deviceLog().lines();
    // A key or a log line may hold bytes that are not UTF-8; replace them rather than fail.
    return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace mw
