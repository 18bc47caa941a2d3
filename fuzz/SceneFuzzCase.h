#pragma once
// One run of the scene loader on arbitrary text, shared by the fuzz target and the regression
// test that replays what the fuzzer once found.
//
// The input is a scene; lines "---" split off further texts, which become templates T0, T1, ...
// so cycles and nesting between files are reachable. The first text is also offered as the
// template "Self". A scene that loads is run for a frame, saved, and its saved text must load
// again: a loader that accepts what it then cannot read back is a bug worth stopping on.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/MemoryContent.h"
#include "platform/content/SceneSaver.h"
#include "platform/core/World.h"

namespace mwfuzz {

struct FuzzLamp : mw::Component {
    double power = 0;
    mw::Color tint;
    static void bind(mw::Fields<FuzzLamp>& f) { f.field("power", &FuzzLamp::power).field("tint", &FuzzLamp::tint); }
};

struct FuzzBody : mw::Behaviour {
    int lanes = 0;
    float speed = 0;
    bool loop = false;
    std::string label;
    mw::Vec3 dir{0, 0, 0};
    mw::Vec2 spot{0, 0};
    mw::ObjectRef target;
    mw::TemplateRef spawn;
    mw::ComponentRef<FuzzLamp> lamp;
    std::vector<int> stops;
    std::vector<mw::ObjectRef> path;
    std::vector<std::vector<double>> grid;
    std::vector<mw::OperationCall> calls;
    static void bind(mw::Fields<FuzzBody>& f) {
        f.field("lanes", &FuzzBody::lanes)
            .field("speed", &FuzzBody::speed)
            .field("loop", &FuzzBody::loop)
            .field("label", &FuzzBody::label)
            .field("dir", &FuzzBody::dir)
            .field("spot", &FuzzBody::spot)
            .field("target", &FuzzBody::target).optional()
            .field("spawn", &FuzzBody::spawn).optional()
            .field("lamp", &FuzzBody::lamp).optional()
            .field("stops", &FuzzBody::stops)
            .field("path", &FuzzBody::path)
            .field("grid", &FuzzBody::grid)
            .field("calls", &FuzzBody::calls)
            .op("Ping", &FuzzBody::Ping);
    }
    void Ping() {}
};

struct FuzzAnchor : mw::Component {
    mw::ObjectRef target;
    static void bind(mw::Fields<FuzzAnchor>& f) { f.field("target", &FuzzAnchor::target); }
};

inline void registerFuzzTypes() {
    static const bool done = [] {
        auto& registry = mw::ComponentRegistry::instance();
        registry.add<FuzzLamp, FuzzBody, FuzzAnchor>();
        return true;
    }();
    (void)done;
}

// A template with references inside it, for inputs to include, repeat and override.
inline const char* const kCarTemplate = R"({"name": "Car", "components": {"FuzzBody": {"target": {"ref": "Lamp"},
  "lamp": {"ref": "Lamp", "component": "FuzzLamp"}}}, "children": [{"name": "Lamp", "components": {"FuzzLamp": {}}}]})";

inline std::vector<std::string> splitTexts(std::string_view input) {
    constexpr std::size_t kMaxTexts = 8;
    std::vector<std::string> texts(1);
    std::size_t at = 0;
    while (at <= input.size()) {
        const auto end = input.find('\n', at);
        const std::string_view line =
            input.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (line == "---" && texts.size() < kMaxTexts)
            texts.emplace_back();
        else
            texts.back().append(line).append(end == std::string_view::npos ? "" : "\n");
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return texts;
}

enum class Outcome { Refused, Built };

inline Outcome runSceneFuzzCase(std::string_view input) {
    registerFuzzTypes();
    const auto texts = splitTexts(input);
    std::map<std::string, std::string> templates{{"Car", kCarTemplate}, {"Self", texts[0]}};
    for (std::size_t i = 1; i < texts.size(); ++i)
        templates["T" + std::to_string(i - 1)] = texts[i];

    mw::MemoryContent content({{"Fuzz", texts[0]}}, templates, "fuzz");
    mw::World world;
    world.addContentSource(content);
    Outcome outcome = Outcome::Refused;
    if (world.loadSceneNow("Fuzz")) {
        outcome = Outcome::Built;
        world.frame(0.02);
        const mw::SavedScene saved = mw::saveScene(world);
        if (saved.problems.empty()) {
            mw::MemoryContent again({{"Saved", saved.text}}, templates, "saved");
            const auto errors = again.checkScene("Saved");
            if (!errors.empty()) {
                std::fprintf(stderr, "a loaded scene, saved, does not load again:\n%s\n%s\n", errors[0].c_str(),
                             saved.text.c_str());
                std::abort();
            }
        }
    }
    if (world.instantiate(mw::TemplateRef{"Self"}))
        outcome = Outcome::Built;
    content.checkAll();
    return outcome;
}

} // namespace mwfuzz
