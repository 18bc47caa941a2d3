// The local game service: results come a frame later, offline fails, scores land in SQLite
// beside the preferences and come back best first, and its screens close by button or Escape.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/Overlay.h"
#include "platform/sdk/ScoreBook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

// A service that is initialised and activated but not signed in; tests that post scores sign in
// themselves. The world is declared first because the service is fetched from it.
struct Client {
    mw::World world;
    mw::LocalGameServices& services = mw::LocalGameServices::of(world);
    Client() {
        services.initialize(mw::GameServicesConfiguration::defaults());
        services.activate();
    }
    void frame() { world.frame(1.0 / 60); }
};

TEST(GameServices, ResultsArriveAFrameLaterOnTheMainThread) {
    Client c;
    // Empty until the callback runs, which tells "not called yet" apart from "called with false".
    // The check before the frame tests for emptiness, not for the value.
    std::optional<bool> signedIn;
    c.services.signIn([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);
    c.world.time().timeScale = 0; // a paused game still hears back
    c.frame();
    EXPECT_EQ(signedIn, true);
    EXPECT_TRUE(c.services.isSignedIn());
}

TEST(GameServices, OfflineSignInAndPostsFail) {
    Client c;
    // Signing in first leaves being offline as the one reason for the post to fail.
    c.services.signIn(nullptr);
    c.frame();
    c.services.setOnline(false);
    std::optional<bool> posted, again;
    c.services.reportScore(50, "board", [&](bool ok) { posted = ok; });
    // The player has signed in before, yet a new sign-in while offline must still report failure.
    c.services.signIn([&](bool ok) { again = ok; });
    c.frame();
    EXPECT_EQ(posted, false);
    EXPECT_EQ(again, false);
    EXPECT_TRUE(c.services.scores().top("", 10).empty());
}

TEST(GameServices, SignInNeedsAnInitialisedClient) {
    mw::World world;
    std::optional<bool> result;
    // Neither initialize nor activate has run. The callback must still be called, with false, so
    // that a waiting caller is not left hanging.
    mw::LocalGameServices::of(world).signIn([&](bool ok) { result = ok; });
    world.frame(0.01);
    EXPECT_EQ(result, false);
}

TEST(GameServices, ScoresNeedASignedInPlayer) {
    Client c;
    std::optional<bool> posted;
    c.services.reportScore(50, "board", [&](bool ok) { posted = ok; });
    c.frame();
    EXPECT_EQ(posted, false);
    // An empty board name asks for scores from every board, so this also catches a score filed
    // under the wrong one.
    EXPECT_TRUE(c.services.scores().top("", 10).empty());
}

TEST(GameServices, DescribesItself) {
    mw::World world;
    auto& services = mw::LocalGameServices::of(world);
    EXPECT_EQ(services.describe(), "local game services (inactive)");
    services.initialize({});
    services.activate();
    services.setDefaultPlayerName("Tad");
    services.signIn(nullptr);
    // No frame has run since signIn, so the signed-in state must change at once while the callback
    // waits for the frame.
    EXPECT_EQ(services.describe(), "local game services (signed in as Tad)");
}

TEST(ScoreBookTest, KeepsScoresAcrossReopeningAndListsTheBestFirst) {
    mwtest::TempDir dir;
    const std::string path = dir.file("save.db");
    {
        // The book is closed at the end of this block, so what the second one lists has to come
        // from the file.
        auto book = mw::ScoreBook::open(path);
        EXPECT_EQ(book->playerName("Tad"), "Tad");
        // Names and boards go in as bound values: quotes and SQL are just characters.
        book->add({"board", "Tad'); DROP TABLE leaderboard_scores; --", 30, 100});
        book->add({"board", "Tad", 120, 200});
        book->add({"board", "Tad", 30, 300});
        book->add({"other", "Tad", 999, 400});
    }
    auto book = mw::ScoreBook::open(path);
    EXPECT_EQ(book->playerName("Someone else"), "Tad"); // the profile was made once
    // The board holds 30, 120 and 30, posted at 100, 200 and 300. The order must be 120, then the
    // 30 posted at 100, then the 30 posted at 300; the 999 belongs to the other board and stays
    // out.
    const auto best = book->top("board", 10);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].score, 120);
    EXPECT_EQ(best[1].player, "Tad'); DROP TABLE leaderboard_scores; --"); // equal scores: first posted first
    EXPECT_EQ(best[2].postedAt, 300);
    // Across both boards there are four scores, so the limit of 2 is what cuts the list.
    EXPECT_EQ(book->top("", 2).size(), 2u);
    EXPECT_EQ(book->top("", 10).front().score, 999);
}

TEST(ScoreBookTest, AnUnusableFileLeavesTheBoardInMemory) {
    mwtest::TempDir dir;
    mw::LogCapture log;
    // SQLite does not create missing folders, so opening this path fails. The capture is set up
    // beforehand because the message is logged during the open.
    auto book = mw::ScoreBook::open(dir.file("no/such/folder/save.db"));
    EXPECT_TRUE(log.contains("scores are kept for this session only"));
    EXPECT_TRUE(book->add({"board", "Tad", 5, 1}));
    EXPECT_EQ(book->top("board", 1).size(), 1u);
}

// The texts of one leaderboard row in column order: rank, player, score, date. A missing row gives
// an empty list, so check the size before indexing.
std::vector<std::string> rowTexts(mw::SceneObject& overlay, int row) {
    std::vector<std::string> out;
    mw::SceneObject* line = overlay.find("Card/Row" + std::to_string(row));
    if (!line) return out;
    for (auto* text : line->getComponentsInChildren<mw::Text>()) out.push_back(text->text);
    return out;
}

TEST(ScoreScreens, TheLeaderboardListsRankPlayerScoreAndDate) {
    Client c;
    c.services.setDefaultPlayerName("Tad");
    c.services.signIn(nullptr);
    // Posted out of order on purpose: sorted they are 250, 90, 40, which puts 250 in row 0 and 40
    // in row 2.
    for (int score : {40, 250, 90}) c.services.reportScore(score, "board", nullptr);
    c.frame();
    c.services.showLeaderboard();
    mw::SceneObject* overlay = c.world.find("LeaderboardOverlay");
    ASSERT_NE(overlay, nullptr);
    const auto first = rowTexts(*overlay, 0);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "Tad");
    EXPECT_EQ(first[2], "250");
    // The date depends on the clock, so the test asks only that there is one.
    EXPECT_FALSE(first[3].empty());
    EXPECT_EQ(rowTexts(*overlay, 2)[2], "40");
    EXPECT_TRUE(overlay->keptAcrossLoads());
}

TEST(ScoreScreens, CloseWithTheirButtonOrEscape) {
    Client c;
    c.services.showLeaderboard();
    c.frame();
    c.world.find("LeaderboardOverlay/Card/Btn_Close")->getComponent<mw::Button>()->click();
    c.frame();
    EXPECT_EQ(c.world.find("LeaderboardOverlay"), nullptr);

    c.services.showAchievements();
    c.frame();
    ASSERT_NE(c.world.find("AchievementsOverlay"), nullptr);
    mw::Overlay* top = mw::Overlay::top(c.world);
    ASSERT_NE(top, nullptr);
    // Dismissing the top overlay stands in for Escape. The screen is looked for after one more
    // frame, as with the button above.
    EXPECT_TRUE(top->dismiss());
    c.frame();
    EXPECT_EQ(c.world.find("AchievementsOverlay"), nullptr);
    EXPECT_EQ(mw::Overlay::top(c.world), nullptr);
}

TEST(ScoreScreens, ShowingTwiceReplacesTheScreen) {
    Client c;
    c.services.showLeaderboard();
    c.services.showLeaderboard();
    c.frame();
    int screens = 0;
    // Counts over the whole world, because a find by name would look the same with one screen or
    // two. The frame before it gives the replaced screen time to go.
    for (auto* o : c.world.allObjects()) screens += o->name() == "LeaderboardOverlay";
    EXPECT_EQ(screens, 1);
}

} // namespace
