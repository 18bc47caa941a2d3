#pragma once
// What the bot tests share: the bot's fixture stage (its own templates are the frog fixture's,
// through a link, on the shipped content as its base) in the world of an application with the game registered as main()
// registers it and its statics at their launch values, and a loop that lets the bot play frame
// by frame as the runner does: what it sends goes through the application's input actions.
#include <functional>
#include <string>

#include "autoplay/StageBot.h"
#include "platform/app/Application.h"
#include "platform/content/FileContent.h"

namespace bottest {

class BotYard {
public:
    explicit BotYard(const std::string& scene = "BotStage", unsigned long long seed = 1);

    // Frames of 0.01 s with the bot playing, until `done` holds or `seconds` have passed;
    // whether it came to hold.
    bool playUntil(const std::function<bool()>& done, double seconds);

    mw::FileContent content;
    mw::Application app;
    mw::World& world;
    autoplay::StageBot bot;
};

} // namespace bottest
