// The stage's requests to post the score, served by the scene's leaderboard poster.
#include <gtest/gtest.h>

#include "PlayKit.h"
#include "platform/sdk/LocalGameServices.h"
#include "services/Leaderboard_Google.h"

using game::GameplayMang;
using playtest::StageRun;

TEST(ScorePosts, ThreeGoalsAndAGameOverPostFourTimes) {
    // A request becomes a score when a poster is in the scene and a player is signed in. Both are
    // set up before the stage's first frame.
    StageRun run([](mw::World& w) {
        w.createObject("Poster").addComponent<game::Leaderboard_Google>();
        auto& services = mw::LocalGameServices::of(w);
        services.initialize({});
        services.activate();
        services.signIn(nullptr);
    });
    run.runTo(7);
    std::vector<int> expected;
    for (int goal = 0; goal < 3; ++goal) {
        run.fillGoal();
        // Read in the goal's own frame, before later play can change the score.
        expected.push_back(GameplayMang::curScre);
        // Passes the 2 s wait, so the next goal has a new frog to take.
        run.runFor(2.1);
    }
    // Less than one frame of time is left, so the next frame ends the game.
    GameplayMang::curTme = 0.001f;
    run.frames(1);
    run.runFor(1.3);
    expected.push_back(GameplayMang::curScre);
    std::vector<int> posted;
    for (const auto& e : mw::LocalGameServices::of(run.world).scores().top("", 10)) posted.push_back(static_cast<int>(e.score));
    // Sorted downwards, since the leaderboard lists the best score first.
    std::sort(expected.rbegin(), expected.rend());
    EXPECT_EQ(posted, expected);
    EXPECT_FALSE(game::Leaderboard_Google::postScore);
}
