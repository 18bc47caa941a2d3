// Long chains of templates: each the instance of the next, or each spawning the next. The
// loader must refuse what goes too deep without running out of stack, and a check of the
// whole folder must look at each template once.
#include <gtest/gtest.h>

#include "ContentKit.h"
#include "platform/content/MemoryContent.h"
#include "platform/core/World.h"

using namespace mw;
using namespace contenttest;

namespace {

std::string name(int i) { return "T" + std::to_string(i); }

// T0 .. T(n-1), each the instance of the next; the last is a plain object.
std::map<std::string, std::string> instanceChain(int n) {
    std::map<std::string, std::string> templates;
    for (int i = 0; i + 1 < n; ++i)
        templates[name(i)] = R"({"instance": ")" + name(i + 1) + R"("})";
    templates[name(n - 1)] = R"({"name": "End"})";
    return templates;
}

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(TemplateChains, AnInstanceChainPastTheLimitIsRefusedNotAStackOverflow) {
    registerTestTypes();
    const std::string tooDeep = "templates are included one inside another more than 100 deep";
    struct Case {
        int length;
        bool loads;
    };
    for (const Case c : {Case{100, true}, Case{101, false}, Case{20000, false}}) {
        SCOPED_TRACE(c.length);
        MemoryContent content({{"S", R"({"objects": [{"instance": "T0"}]})"}}, instanceChain(c.length));
        World world;
        world.addContentSource(content);
        std::string error;
        EXPECT_EQ(world.loadSceneNow("S", &error), c.loads) << error;
        EXPECT_EQ(error.find(tooDeep) != std::string::npos, !c.loads) << error;
        EXPECT_EQ(world.instantiate(TemplateRef{"T0"}) != nullptr, c.loads);
        EXPECT_EQ(mentions(content.checkAll().errors, tooDeep), !c.loads);
    }
}

TEST(TemplateChains, ASpawnChainIsCheckedWholeAndItsBrokenEndReportedOnce) {
    registerTestTypes();
    constexpr int kLength = 3000;
    std::map<std::string, std::string> templates;
    for (int i = 0; i + 1 < kLength; ++i)
        templates[name(i)] = R"({"components": {"TestMover": {"spawn": {"template": ")" + name(i + 1) + R"("}}}})";
    templates[name(kLength - 1)] = R"({"components": {"TestMover": {"speed": "fast"}}})";
    MemoryContent content({{"S", R"({"objects": [{"name": "A", "components": {"TestMover": {"spawn": {"template": "T0"}}}}]})"}},
                          templates);
    const ContentReport report = content.checkAll();
    EXPECT_EQ(report.templates, kLength);
    ASSERT_EQ(report.errors.size(), 1u) << report.errors[0];
    EXPECT_NE(report.errors[0].find(name(kLength - 1) + ".json: object \"" + name(kLength - 1) +
                                    "\", component \"TestMover\", field \"speed\": expected a number"),
              std::string::npos)
        << report.errors[0];
    // Loading the scene that can spawn the chain sees the broken end too.
    EXPECT_EQ(content.checkScene("S"), report.errors);
}

} // namespace
