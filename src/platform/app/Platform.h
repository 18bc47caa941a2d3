#pragma once
// What the game may ask of the system it runs on: to quit, to show a web page, and which
// platform this is (some screens differ by platform). One per world: `Platform::of(world)`.
#include <string>
#include <string_view>

#include "platform/core/Subsystem.h"

namespace mw {

class World;

class Platform : public Subsystem {
public:
    static constexpr const char* kDefaultName = "Linux";
    static constexpr const char* kDefaultUrlOpener = "xdg-open";
    // Names a program to open web addresses with instead of xdg-open (tests point it at a
    // recorder). It is one program, never a command line: nothing in it is split or run by a shell.
    static constexpr const char* kUrlOpenerVariable = "MW_URL_OPENER";

    explicit Platform(World& world);
    static Platform& of(World& world);

    // Ends the main loop after this frame. Settings are already safe: the store commits
    // every write as it happens.
    void quit();

    // Shows an https page in the system's browser, logging "open url: ...". Anything else is
    // refused with one log line saying why. The opener gets the address as its one argument,
    // runs detached and is not waited for. True when the opener was started.
    bool openUrl(std::string_view url);

    // "Linux" unless the command line's --platform or a setter said otherwise.
    const std::string& platformName() const { return name_; }
    void setPlatformName(std::string name) { name_ = std::move(name); }

    // The web host of the app store's pages, "play.google.com" unless --store-host says otherwise.
    static constexpr const char* kDefaultStoreHost = "play.google.com";
    const std::string& storeHost() const { return storeHost_; }
    void setStoreHost(std::string host) { storeHost_ = std::move(host); }

    // xdg-open, or the program named by MW_URL_OPENER when the platform was made.
    const std::string& urlOpener() const { return urlOpener_; }
    void setUrlOpener(std::string program) { urlOpener_ = std::move(program); }

private:
    World& world_;
    std::string name_ = kDefaultName;
    std::string urlOpener_ = kDefaultUrlOpener;
    std::string storeHost_ = kDefaultStoreHost;
};

} // namespace mw
