// A loaded scene saved and loaded again gives the same objects, poses and field values.
#include <gtest/gtest.h>

#include "ContentKit.h"
#include "platform/content/FileContent.h"
#include "platform/content/SceneSaver.h"

using namespace mw;
using namespace contenttest;

namespace {

// Recurses up to the root and appends names on the way back, so a car under Road gives
// "Road/Car0". Siblings that share a name get the same path, so a path identifies an object just
// as far as names are unique.
std::string pathOf(const SceneObject* o) {
    if (!o)
        return "(none)";
    return o->parent() ? pathOf(o->parent()) + "/" + o->name() : o->name();
}

// A field value in terms that mean the same in both worlds: references become paths.
std::string render(const FieldValue& v) {
    if (v.is<std::monostate>())
        return "null";
    if (v.is<bool>())
        return v.as<bool>() ? "true" : "false";
    // std::to_string writes six decimals, so 0.25 becomes "0.250000" and differences smaller than
    // that go unseen.
    if (v.is<double>())
        return std::to_string(v.as<double>());
    if (v.is<std::string>())
        return "'" + v.as<std::string>() + "'";
    if (v.is<Color>()) {
        const Color& c = v.as<Color>();
        return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a) + ")";
    }
    if (v.is<Vec3>()) {
        const Vec3& p = v.as<Vec3>();
        return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
    }
    if (v.is<Vec2>())
        return "(" + std::to_string(v.as<Vec2>().x) + "," + std::to_string(v.as<Vec2>().y) + ")";
    // An empty reference renders as "@(none)", so one lost in saving shows up as a difference from
    // one that still has a target.
    if (v.is<ObjectRef>())
        return "@" + pathOf(v.as<ObjectRef>().get());
    if (v.is<OperationCall>())
        return "@" + pathOf(v.as<OperationCall>().target.get()) + "." + v.as<OperationCall>().op;
    if (v.is<TemplateRef>())
        return "template " + v.as<TemplateRef>().name;
    if (v.is<Material>())
        return "material " + v.as<Material>().name;
    // A component is identified by its object's path and its type name, since handles and
    // addresses differ between the two worlds. Two components of one type on the same object would
    // render alike.
    if (v.is<ComponentHandle>()) {
        const Component* c = v.as<ComponentHandle>().get();
        return c ? "@" + pathOf(&c->object()) + ":" + c->type().name : "(no component)";
    }
    // Whatever matched no branch above is read as a list, so a new kind of field value needs its
    // own branch before this point. Elements go through render again, which also handles
    // references inside lists; two true values give "[true true ]".
    std::string out = "[";
    for (const auto& e : v.as<FieldList>())
        out += render(e) + " ";
    return out + "]";
}

// Gives one line per object, then one per component and one per field, in the order the world and
// the types list them. Comparing two results therefore checks order as well as content, and a
// failure points at the line that differs.
std::vector<std::string> describeWorld(const World& world) {
    std::vector<std::string> lines;
    for (const SceneObject* o : world.allObjects()) {
        const Vec3 p = o->localPosition(), s = o->localScale();
        const Quat q = o->localRotation();
        char pose[200];
        // Four decimals absorb small float differences from writing and reading the text. The
        // rotation is compared number by number, so a quaternion and its negation would count as
        // different although they turn an object the same way. snprintf cuts text that would
        // overflow pose instead of writing past it.
        std::snprintf(pose, sizeof pose, "pos %.4f %.4f %.4f rot %.4f %.4f %.4f %.4f scale %.4f %.4f %.4f", p.x, p.y,
                      p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z);
        lines.push_back(pathOf(o) + " tag=" + o->tag() + " layer=" + std::to_string(o->layer()) +
                        (o->activeSelf() ? "" : " inactive") + (o->isStatic() ? " static" : "") + " " + pose);
        for (const auto& c : o->components()) {
            lines.push_back("  " + c->type().name + (c->enabled() ? "" : " disabled"));
            for (const auto& f : c->type().fields)
                lines.push_back("    " + f.name + " = " + render(f.get(*c)));
        }
    }
    return lines;
}

// Goes from the fixture files to a world, to saved text, to a second world, and compares the two
// worlds. Both stay alive until the end because the descriptions are taken from live objects.
TEST(RoundTrip, SavedSceneLoadsAsTheSameObjects) {
    registerTestTypes();
    FileContent fixtures(fixtureDir());
    World first;
    first.addContentSource(fixtures);
    ASSERT_TRUE(first.loadSceneNow("Stage"));
    findAny(first, "Sun")->getComponent<TestBulb>()->setEnabled(false); // a flag the file must carry too

    const SavedScene saved = saveScene(first);
    EXPECT_TRUE(saved.problems.empty()) << ::testing::PrintToString(saved.problems);

    TempContent dir;
    dir.copyFixtureTemplates(); // the saved scene still spawns Frog
    dir.scene("Saved", saved.text);
    // Created after the template and scene files are written, so that they are there when it looks
    // at the folder.
    FileContent content(dir.dir());
    World second;
    second.addContentSource(content);
    std::string error;
    ASSERT_TRUE(second.loadSceneNow("Saved", &error)) << error;

    EXPECT_EQ(describeWorld(second), describeWorld(first));
    // describeWorld covers objects alone, so the scene settings that must survive are compared one
    // by one.
    EXPECT_EQ(second.settings().layers, first.settings().layers);
    EXPECT_EQ(second.settings().collides, first.settings().collides);
    EXPECT_EQ(second.settings().gravity, first.settings().gravity);
    EXPECT_EQ(second.settings().fixedDeltaTime, first.settings().fixedDeltaTime);
}

// Two objects named "Twin" are not a problem in themselves: just two problems are expected, one
// for the reference that can't tell the twins apart and one for the name containing a slash, which
// would read as a path.
TEST(RoundTrip, SavingNamesWhatAFileCannotHold) {
    registerTestTypes();
    World world;
    {
        World::BuildScope scope(world);
        SceneObject& a = world.createObject("Twin");
        world.createObject("Twin");
        auto& m = world.createObject("M").addComponent<TestMover>();
        m.target = ObjectRef(a);
        world.createObject("Slashed/Name");
    }
    const SavedScene saved = saveScene(world);
    // Stops here on a wrong count, because the checks below index into the list.
    ASSERT_EQ(saved.problems.size(), 2u) << ::testing::PrintToString(saved.problems);
    EXPECT_NE(saved.problems[0].find("object \"M\", component \"TestMover\", field \"target\": refers to \"Twin\", a "
                                     "path that other objects share"),
              std::string::npos);
    EXPECT_NE(saved.problems[1].find("object \"Slashed/Name\": a name must be non-empty, not \".\" and without '/'"),
              std::string::npos);
}

} // namespace
