// A headless run through five shipped stages in one process, for its peak resident memory
// (taken by bench/run-all from the process's own accounting). The run is the game's own:
// the real command line, Application::run, the shipped content, a save in --data-dir. Only
// the player differs, and there are two:
//
//   bench_stage_memory --data-dir DIR --bot     the player bot (--autoplay) from the first
//                                               scene, through the menus, as the soak plays
//   bench_stage_memory --data-dir DIR           scripted clears from Stage1 on: once a stage's
//                                               frog is down, it is sent flying into the next
//                                               open goal slot, as the end-to-end tests fill
//                                               them, until the stage clears and the next loads
//
// Either way the run ends once Stage6 has loaded (five stages cleared) or the time limit of
// the run is reached. It prints {"way", "stages", "peak_mb"}: the stages cleared and the
// process's peak resident memory (the kernel's high-water mark, which starts afresh at exec, so
// nothing of the program that started this one is counted); exit 1 with fewer than five.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/StageBot.h"
#include "game/Registration.h"
#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "play/GameplayMang.h"

namespace {

constexpr int kStages = 5;
constexpr double kFrogDown = 7.0;    // a stage's playable frog is down by then
constexpr double kNextFrog = 2.2;    // and the next one this long after a goal
constexpr const char* kBotSeconds = "1500"; // five stages at their longest, with the menus
constexpr const char* kScriptSeconds = "200";

// VmHWM from /proc/self/status, in MB.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

bool isStage(const std::string& scene) { return scene.rfind("Stage", 0) == 0 && scene.size() == 6; }

// Counts stages cleared (a stage followed by the next) and, once five are, hands the world
// a quit. The player in it plays.
class Watch final : public mw::AutoPlayer {
public:
    explicit Watch(std::unique_ptr<mw::AutoPlayer> player) : player_(std::move(player)) {}
    std::vector<mw::InputAction> play(mw::World& world) override {
        const std::string& scene = world.sceneName();
        if (scene != scene_) {
            if (isStage(scene_) && isStage(scene) && scene[5] == scene_[5] + 1) cleared.insert(scene_);
            scene_ = scene;
            enteredAt_ = world.time().time;
            lastFlight_ = -1e9;
        }
        if (static_cast<int>(cleared.size()) >= kStages) {
            world.requestQuit();
            return {};
        }
        if (player_) return player_->play(world);
        if (isStage(scene)) fillNextGoal(world);
        return {};
    }
    std::set<std::string> cleared;

private:
    // The frog in the air just short of the next open slot, flying at it.
    void fillNextGoal(mw::World& world) {
        const double now = world.time().time;
        if (now - enteredAt_ < kFrogDown || now - lastFlight_ < kNextFrog) return;
        mw::SceneObject* frog = world.findWithTag("Player");
        mw::SceneObject* slot = world.find("Goals/Goal" + std::to_string(game::GameplayMang::curGoalCnt));
        mw::RigidBody* body = frog ? frog->getComponent<mw::RigidBody>() : nullptr;
        if (!slot || !body) return;
        const mw::Vec3 at = slot->position();
        frog->setPosition({at.x + 3.5f, 3.5f, at.z});
        body->setVelocity({-20, 0, 0});
        lastFlight_ = now;
    }
    std::unique_ptr<mw::AutoPlayer> player_;
    std::string scene_;
    double enteredAt_ = 0, lastFlight_ = -1e9;
};

} // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    bool bot = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bot") == 0) bot = true;
        else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) dataDir = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_stage_memory --data-dir DIR [--bot]\n");
            return 2;
        }
    }
    if (dataDir.empty()) {
        std::fprintf(stderr, "bench_stage_memory: --data-dir DIR is needed\n");
        return 2;
    }
    mw::Application app;
    game::registerGame(app);
    auto watch = std::make_unique<Watch>(bot ? std::make_unique<autoplay::StageBot>() : nullptr);
    Watch& watched = *watch;
    app.setAutoPlayer(std::move(watch));
    std::vector<const char*> args = {"marshwick", "--headless", "--autoplay", "--data-dir", dataDir.c_str(), "--seconds",
                                     bot ? kBotSeconds : kScriptSeconds};
    if (!bot) args.insert(args.end(), {"--scene", "Stage1"});
    const int status = app.run(static_cast<int>(args.size()), args.data());
    const int stages = static_cast<int>(watched.cleared.size());
    std::printf("{\"way\": \"%s\", \"stages\": %d, \"peak_mb\": %.2f}\n", bot ? "bot" : "scripted", stages,
                peakResidentMb());
    return status == 0 && stages >= kStages ? 0 : 1;
}
