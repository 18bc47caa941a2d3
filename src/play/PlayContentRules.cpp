#include "play/PlayContentRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/Tags.h"
#include "platform/content/ContentRules.h"

namespace game {

namespace {
const char* const kManager = "GameplayMang";
} // namespace

void addPlayContentRules() {
    // A next stage or a replay that names no scene leaves a cleared or lost stage on its panel
    // for good.
    mw::addFieldRule(kManager, "Str_NxtStg", mw::namesAScene());
    mw::addFieldRule(kManager, "STR_CurScene", mw::namesAScene());
    // The manager finds the frog in play by its tag: an untagged frog would be spawned again
    // and again, and the camera would never take it up.
    mw::addFieldRule(kManager, "prf_Frg", mw::templateTagged(tags::kPlayer));
    // The camera is found by its tag at the stage start; without one the spawn shake and the
    // follow have nothing to move.
    mw::addSceneRule([](const std::vector<mw::ObjectFacts>& objects) -> std::string {
        const auto manager = std::find_if(objects.begin(), objects.end(), [](const mw::ObjectFacts& o) {
            return std::find(o.components.begin(), o.components.end(), kManager) != o.components.end();
        });
        if (manager == objects.end()) return {};
        const bool camera = std::any_of(objects.begin(), objects.end(),
                                        [](const mw::ObjectFacts& o) { return o.tag == tags::kMainCamera; });
        if (camera) return {};
        return std::string("the stage manager on \"") + manager->name + "\" needs an object tagged \"" + tags::kMainCamera +
               "\" in its scene";
    });
}

} // namespace game
