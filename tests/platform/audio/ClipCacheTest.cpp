// Clips made in the background or on demand are the very clips a direct synthesis gives, each
// handed out once, whichever thread got to it first.
#include <gtest/gtest.h>

#include "platform/audio/ClipBank.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/Synth.h"

namespace {

constexpr int kRate = 22050; // half the usual rate: the same code, half the work

class ClipCacheWorker : public testing::TestWithParam<bool> {};

// With the worker started, and without it (as before the game's first frame is shown).
TEST_P(ClipCacheWorker, HandsOutEachClipOnceExactlyAsSynthesisedWhetherMadeAheadOrOnDemand) {
    const std::vector<mw::SoundRecipe> recipes = mw::loadRecipes(MW_SOURCE_DIR "/content/sounds");
    ASSERT_GT(recipes.size(), 3u);
    mw::ClipCache cache(recipes, kRate);
    if (GetParam()) cache.startWorker();
    // Asked for from the far end of the worker's order (by name): the first ones are made here
    // while the worker makes the others ahead, and where the two meet one is awaited.
    for (auto r = recipes.rbegin(); r != recipes.rend(); ++r) {
        SCOPED_TRACE(r->name);
        ASSERT_TRUE(cache.has(r->name));
        const std::optional<mw::Clip> clip = cache.take(r->name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples, mw::synthesise(*r, kRate).samples);
        EXPECT_EQ(clip->sampleRate, kRate);
        EXPECT_FALSE(cache.take(r->name)) << "handed out twice";
        EXPECT_TRUE(cache.has(r->name)) << "still known after it was taken";
    }
    EXPECT_FALSE(cache.has("noSuchSound"));
    EXPECT_FALSE(cache.take("noSuchSound"));
}

INSTANTIATE_TEST_SUITE_P(ClipCache, ClipCacheWorker, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "WorkerStarted" : "OnDemandOnly"; });

} // namespace
