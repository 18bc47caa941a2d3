// --check-content's work on a folder whose templates spawn one another in a chain of n: each
// template is checked once, so the time grows with n, not n squared.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/content/MemoryContent.h"
#include "platform/core/World.h"

namespace {

class Spawner final : public mw::Behaviour {
public:
    mw::TemplateRef next;
    static void bind(mw::Fields<Spawner>& f) { f.field("next", &Spawner::next).optional(); }
};

std::map<std::string, std::string> spawnChain(int n) {
    std::map<std::string, std::string> templates;
    for (int i = 0; i < n; ++i) {
        const std::string next = i + 1 < n ? R"({"template": "T)" + std::to_string(i + 1) + R"("})" : "null";
        templates["T" + std::to_string(i)] = R"({"components": {"Spawner": {"next": )" + next + "}}}";
    }
    return templates;
}

void BM_CheckSpawnChain(benchmark::State& state) {
    static const bool registered = [] {
        mw::ComponentRegistry::instance().add<Spawner>();
        return true;
    }();
    (void)registered;
    const auto templates = spawnChain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        mw::MemoryContent content({}, templates);
        const mw::ContentReport report = content.checkAll();
        benchmark::DoNotOptimize(report.errors.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckSpawnChain)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
