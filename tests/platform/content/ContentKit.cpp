/*
 * Sets up what the content tests stand on: registered component types, a lookup of objects in a
 * loaded world, and content folders on disk. Making a TempContent registers the types and creates
 * the folder, so a test that uses one can write files and load them straight away. Tests that use
 * only the fixture folder have to call registerTestTypes themselves.
 */
#include "ContentKit.h"

#include <filesystem>

namespace contenttest {

namespace fs = std::filesystem;

// The work sits in the initialiser of a static, so it runs at the first call and later calls do
// nothing.
void registerTestTypes() {
    static const bool done = [] {
        auto& registry = mw::ComponentRegistry::instance();
        registry.add<TestLamp, TestBulb, TestShape, TestMover, TestFollow>();
        return true;
    }();
    (void)done;
}

// For "Other/Kid" the root is "Other" and the rest is "Kid"; without a slash the whole path is the
// root's name.
mw::SceneObject* findAny(const mw::World& world, const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (mw::SceneObject* o : world.allObjects()) {
        if (o->parent() || o->name() != rootName)
            continue;
        if (slash == std::string::npos)
            return o;
        // Roots may share a name, so when this one lacks the child the search goes on to the next.
        if (mw::SceneObject* found = o->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::string fixtureDir() { return MW_SOURCE_DIR "/tests/platform/content/fixtures"; }

// Both folders exist from the start, even if a test writes nothing into one of them.
TempContent::TempContent() : dir_("mw-content") {
    fs::create_directories(fs::path(dir_.path()) / "scenes");
    fs::create_directories(fs::path(dir_.path()) / "templates");
    registerTestTypes();
}

void TempContent::scene(const std::string& name, const std::string& text) const {
    dir_.write("scenes/" + name + ".json", text);
}

void TempContent::templ(const std::string& name, const std::string& text) const {
    dir_.write("templates/" + name + ".json", text);
}

void TempContent::material(const std::string& name, const std::string& text) const {
    dir_.write("materials/" + name + ".json", text);
}

// Copying onto an existing file throws, so call it once and before writing a template under a
// fixture's name.
void TempContent::copyFixtureTemplates() const {
    for (const auto& entry : fs::directory_iterator(fs::path(fixtureDir()) / "templates"))
        fs::copy_file(entry.path(), fs::path(dir_.path()) / "templates" / entry.path().filename());
}

} // namespace contenttest
