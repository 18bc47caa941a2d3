/*
 * Reads a scene's settings object into a SceneSettings that starts from its defaults. Each key is
 * read on its own, and a bad value is reported and skipped, so one pass can show several errors
 * and the result is complete only if the report gained none. The collision pairs come last,
 * because their names are turned into indices through the layer list built before them.
 */
#include "platform/content/detail/SettingsReader.h"

#include "platform/core/MessageText.h"

namespace mw::content {

namespace {
// Below a millisecond the physics loop would run thousands of steps a frame; above a second
// it would hardly run at all.
constexpr double kMinStep = 0.001;
constexpr double kMaxStep = 1.0;

void readLayers(const Json& j, SceneSettings& s, ValueReader& reader, const Where& where) {
    if (!j.is_array()) {
        reader.report().add(where,
                            "expected a list of layer names (\"Default\" is always layer 0), got " + describe(j));
        return;
    }
    // "Default" takes one of the kMaxLayers places, hence the minus one. A list that is too long
    // is dropped whole, so pairs that name its layers are then reported as unknown too.
    if (j.size() > SceneSettings::kMaxLayers - 1) {
        reader.report().add(where, "at most " + std::to_string(SceneSettings::kMaxLayers - 1) +
                                       " layers besides \"Default\", got " + std::to_string(j.size()));
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Where at = where.element(i);
        auto name = reader.string(j[i], at);
        if (!name)
            continue;
        // Names are kept in file order and each is checked against those before it: for ["Car",
        // "Car"] the second finds the first and is refused. A refused name takes no place in
        // s.layers.
        if (name->empty())
            reader.report().add(at, "a layer name can't be empty");
        else if (s.layerIndex(*name) >= 0)
            reader.report().add(at, "the layer " + quote(*name) + " is listed twice (\"Default\" is always there)");
        else
            s.layers.push_back(*name);
    }
}

void readNoCollide(const Json& j, SceneSettings& s, ValueReader& reader, const Where& where) {
    const std::string form = "a list of layer pairs [[\"A\", \"B\"], ...]";
    if (!j.is_array()) {
        reader.report().add(where, "expected " + form + ", got " + describe(j));
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Where at = where.element(i);
        const Json& pair = j[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            reader.report().add(at, "expected a pair of layer names [\"A\", \"B\"], got " + describe(pair));
            continue;
        }
        const int a = s.layerIndex(pair[0].get<std::string>());
        const int b = s.layerIndex(pair[1].get<std::string>());
        // Looks at both names before giving up, so a pair with two unknown layers gets two
        // messages.
        for (const auto& [index, text] : {std::pair{a, pair[0]}, std::pair{b, pair[1]}})
            if (index < 0)
                reader.report().add(at, "unknown layer " + describe(text) + "; the layers are " + joinList(s.layers));
        if (a >= 0 && b >= 0)
            s.setLayersCollide(a, b, false);
    }
}

} // namespace

SceneSettings readSettings(const Json& j, ValueReader& reader) {
    SceneSettings s;
    const Where where = Where().note("settings");
    if (!j.is_object()) {
        reader.report().add(where, "expected an object, got " + describe(j));
        return s;
    }
    for (const auto& item : j.items()) {
        const Where at = where.key(item.key());
        if (item.key() == "fixedDeltaTime") {
            auto step = reader.number(item.value(), at);
            // Both ends are allowed: 0.001 and 1 pass, while 0.0005 is refused and the default
            // step stays. When number() gave nothing it has already reported why.
            if (step && (*step < kMinStep || *step > kMaxStep))
                reader.report().add(at, "the fixed step is in seconds, from 0.001 to 1; got " + item.value().dump());
            else if (step)
                s.fixedDeltaTime = *step;
        } else if (item.key() == "gravity") {
            if (auto g = reader.vector(item.value(), at))
                s.gravity = *g;
        } else if (item.key() == "layers") {
            readLayers(item.value(), s, reader, at);
        } else if (item.key() != "noCollide") {
            reader.report().add(where, "unknown key " + quote(item.key()) +
                                           "; settings take fixedDeltaTime, gravity, layers, noCollide");
        }
    }
    // Pairs name layers, so they are read once every layer is known.
    if (j.contains("noCollide"))
        readNoCollide(j["noCollide"], s, reader, where.key("noCollide"));
    return s;
}

} // namespace mw::content
