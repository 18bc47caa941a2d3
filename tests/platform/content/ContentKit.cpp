#include "ContentKit.h"

#include <cstdlib>
#include <fstream>

namespace contenttest {

namespace fs = std::filesystem;

void registerTestTypes() {
    static const bool done = [] {
        auto& registry = mw::ComponentRegistry::instance();
        registry.add<TestLamp, TestBulb, TestShape, TestMover, TestFollow>();
        return true;
    }();
    (void)done;
}

mw::SceneObject* findAny(const mw::World& world, const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (mw::SceneObject* o : world.allObjects()) {
        if (o->parent() || o->name() != rootName)
            continue;
        if (slash == std::string::npos)
            return o;
        if (mw::SceneObject* found = o->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::string fixtureDir() { return MW_SOURCE_DIR "/tests/platform/content/fixtures"; }

TempContent::TempContent() {
    std::string pattern = (fs::temp_directory_path() / "mw-content-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "templates");
    registerTestTypes();
}

TempContent::~TempContent() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

static void write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

void TempContent::scene(const std::string& name, const std::string& text) const {
    write(dir_ / "scenes" / (name + ".json"), text);
}

void TempContent::templ(const std::string& name, const std::string& text) const {
    write(dir_ / "templates" / (name + ".json"), text);
}

void TempContent::material(const std::string& name, const std::string& text) const {
    fs::create_directories(dir_ / "materials");
    write(dir_ / "materials" / (name + ".json"), text);
}

void TempContent::copyFixtureTemplates() const {
    for (const auto& entry : fs::directory_iterator(fs::path(fixtureDir()) / "templates"))
        fs::copy_file(entry.path(), dir_ / "templates" / entry.path().filename());
}

} // namespace contenttest
