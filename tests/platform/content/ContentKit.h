#pragma once
// What the content tests share: small registered components with a field of every kind, and
// a throwaway content folder to write scene and template files into.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "support/TempDir.h"

namespace contenttest {

struct TestLamp : mw::Component {
    double intensity = 0;
    mw::Color colour;
    static void bind(mw::Fields<TestLamp>& f) {
        f.field("intensity", &TestLamp::intensity).field("colour", &TestLamp::colour);
    }
};

// Derived, so a reference asking for a lamp may name a bulb.
struct TestBulb : TestLamp {
    float watts = 0;
    static void bind(mw::Fields<TestBulb>& f) {
        f.field<double>("intensity", &TestBulb::intensity).field<mw::Color>("colour", &TestBulb::colour);
        f.field("watts", &TestBulb::watts);
    }
};

// Registered, but only code can make one.
struct TestShape : mw::Component {
    virtual float area() const = 0;
};

// A scene must give it a target, as every reference not marked optional.
struct TestFollow : mw::Component {
    mw::ObjectRef target;
    static void bind(mw::Fields<TestFollow>& f) { f.field("target", &TestFollow::target); }
};

struct TestMover : mw::Behaviour {
    int lanes = 0;
    float speed = 0;
    double weight = 0;
    bool loop = false;
    std::string label;
    mw::Color tint;
    mw::Vec3 dir{0, 0, 0};
    mw::Vec2 spot{0, 0};
    mw::ObjectRef target;
    mw::TemplateRef spawn;
    mw::ComponentRef<TestLamp> lamp;
    std::vector<int> stops;
    std::vector<mw::ObjectRef> waypoints;
    std::vector<mw::ComponentRef<TestLamp>> lamps;
    std::vector<mw::OperationCall> calls;
    int honks = 0;
    mw::Material finish;

    // What awake saw: fields must be set before it runs.
    float speedAtAwake = -1;
    bool targetAtAwake = false;
    void awake() override {
        speedAtAwake = speed;
        targetAtAwake = static_cast<bool>(target);
    }

    static void bind(mw::Fields<TestMover>& f) {
        f.field("lanes", &TestMover::lanes)
            .field("speed", &TestMover::speed)
            .field("weight", &TestMover::weight)
            .field("loop", &TestMover::loop)
            .field("label", &TestMover::label)
            .field("tint", &TestMover::tint)
            .field("dir", &TestMover::dir)
            .field("spot", &TestMover::spot)
            .field("target", &TestMover::target).optional()
            .field("spawn", &TestMover::spawn).optional()
            .field("lamp", &TestMover::lamp).optional()
            .field("stops", &TestMover::stops)
            .field("waypoints", &TestMover::waypoints)
            .field("lamps", &TestMover::lamps)
            .field("calls", &TestMover::calls)
            .field("finish", &TestMover::finish)
            .op("Honk", &TestMover::Honk);
    }
    void Honk() { ++honks; }
};

// An object by "/"-path from a root, active or not (World::find sees only active ones).
mw::SceneObject* findAny(const mw::World& world, const std::string& path);

// Registers the test components (once) under the names the fixtures use.
void registerTestTypes();

// The checked-in fixture folder: a small stage with car, truck, convoy and frog templates.
std::string fixtureDir();

// A content folder in the temp directory, removed with the object.
class TempContent {
public:
    TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void scene(const std::string& name, const std::string& text) const;
    void templ(const std::string& name, const std::string& text) const;
    void material(const std::string& name, const std::string& text) const;
    void copyFixtureTemplates() const;
    std::string dir() const { return dir_.path(); }

private:
    mwtest::TempDir dir_;
};

} // namespace contenttest
