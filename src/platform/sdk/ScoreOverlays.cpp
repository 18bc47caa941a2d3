/*
 * Builds the leaderboard and achievements screens from the overlay building blocks. Both go
 * through openScreen, which removes an older screen of the same name, makes the shade, card, title
 * and close button, and hands the card back for the caller's content. The close button and dismiss
 * both end the screen by destroying the root. The scores are copied into labels, so a screen does
 * not follow later posts.
 */
#include "platform/sdk/ScoreOverlays.h"

#include <ctime>

#include "platform/core/World.h"
#include "platform/sdk/Overlay.h"
#include "platform/ui/Button.h"

namespace mw {

namespace {

constexpr Color kShade{0.03f, 0.08f, 0.06f, 0.78f};
constexpr Color kCard{0.96f, 0.95f, 0.87f, 1};
constexpr Color kInk{0.12f, 0.3f, 0.2f, 1};
constexpr Color kFaint{0.35f, 0.45f, 0.38f, 1};
constexpr Color kAccent{0.3f, 0.66f, 0.25f, 1};
// Narrow enough for a tall phone held upright (about 320 reference pixels across).
constexpr float kCardWidth = 310;
// Used for both the card's height and the spacing of its rows, so the two stay in step.
constexpr float kRowHeight = 34;

// Closes with its button or Escape.
class ScreenOverlay final : public Overlay {
public:
    bool dismiss() override {
        object().destroy();
        return true;
    }
};

// The caller must hold a World::BuildScope while this runs. card is an output: it is set before
// the return and points at the panel to fill.
SceneObject& openScreen(World& world, const std::string& name, const std::string& title, float cardHeight,
                        SceneObject*& card) {
    // Only parentless objects are compared, so a child that shares the name is left alone.
    for (SceneObject* old : world.allObjects())
        if (!old->parent() && old->name() == name) old->destroy();
    SceneObject& root = overlay::backdrop(world, name, kShade);
    root.addComponent<ScreenOverlay>();
    card = &overlay::panel(world, root, "Card", "center", {0, 0}, {kCardWidth, cardHeight}, kCard);
    overlay::label(world, *card, "Title", "top", {0, -14}, {kCardWidth - 40, 44}, title, 34, kInk, "center");
    Button& close = overlay::button(world, *card, "Btn_Close", "bottom", {0, 16}, {200, 52}, "Close", kAccent);
    // The handler keeps an ObjectRef and tests it, since Escape may have destroyed the root before
    // the press is handled.
    ObjectRef rootRef = root;
    close.onClick.addListener([rootRef] {
        if (rootRef) rootRef->destroy();
    });
    return root;
}

} // namespace

std::string scoreDate(std::int64_t unixSeconds) {
    const std::time_t when = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    if (!localtime_r(&when, &parts)) return "";
    char text[32];
    // strftime returns 0 when the text does not fit and leaves the buffer unspecified, so that
    // case gives an empty string.
    return std::strftime(text, sizeof text, "%d %b %Y", &parts) ? text : "";
}

SceneObject& showLeaderboardOverlay(World& world, const std::vector<ScoreEntry>& best) {
    World::BuildScope scope(world);
    // At least two rows are reserved, which leaves room for the empty message. None, one or two
    // scores give a height of 150 + 2 * 34 = 218; eight give 422.
    const float rows = static_cast<float>(std::max<std::size_t>(best.size(), 2));
    SceneObject* card = nullptr;
    SceneObject& root = openScreen(world, "LeaderboardOverlay", "Leaderboard", 150 + rows * kRowHeight, card);
    if (best.empty())
        overlay::label(world, *card, "Empty", "top", {0, -70}, {kCardWidth - 40, kRowHeight},
                       "No scores yet: play a stage!", 20, kFaint, "center");
    for (std::size_t i = 0; i < best.size(); ++i) {
        // Rows step downwards from the card's top: -70, -104, -138. Each panel is 4 shorter than
        // the step, which leaves a gap.
        const float y = -70 - static_cast<float>(i) * kRowHeight;
        const std::string row = "Row" + std::to_string(i);
        SceneObject& line = overlay::panel(world, *card, row, "top", {0, y}, {kCardWidth - 30, kRowHeight - 4},
                                           i % 2 ? Color{0, 0, 0, 0} : Color{0.86f, 0.9f, 0.78f, 1});
        const ScoreEntry& e = best[i];
        // The columns are fitted by hand to a row 280 wide: rank ends at 6 + 28 = 34, player at
        // 124, score at 186. That leaves 94 for the date's 84 and its margin of 6, so widening one
        // means moving the rest.
        overlay::label(world, line, "Rank", "left", {6, 0}, {28, kRowHeight}, std::to_string(i + 1), 18, kFaint, "left");
        overlay::label(world, line, "Player", "left", {36, 0}, {88, kRowHeight}, e.player, 18, kInk, "left");
        overlay::label(world, line, "Score", "left", {124, 0}, {62, kRowHeight}, std::to_string(e.score), 18, kInk, "right");
        overlay::label(world, line, "Date", "right", {-6, 0}, {84, kRowHeight}, scoreDate(e.postedAt), 14, kFaint, "right");
    }
    return root;
}

SceneObject& showAchievementsOverlay(World& world) {
    World::BuildScope scope(world);
    SceneObject* card = nullptr;
    // The content is one fixed line, so the height is a constant.
    SceneObject& root = openScreen(world, "AchievementsOverlay", "Achievements", 200, card);
    overlay::label(world, *card, "Empty", "top", {0, -70}, {kCardWidth - 40, kRowHeight}, "No achievements yet", 22,
                   kFaint, "center");
    return root;
}

} // namespace mw
