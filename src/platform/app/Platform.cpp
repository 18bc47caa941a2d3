/*
 * Lets the game quit, and show a web address by starting a separate opener program. openUrl first
 * checks the address and then launches the opener, and every way out of it writes one log line.
 */
#include "platform/app/Platform.h"

#include <cstdlib>
#include <vector>

#include "platform/app/Launch.h"
#include "platform/app/WebAddress.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"
#include "platform/core/World.h"

namespace mw {

Platform::Platform(World& world) : world_(world) {
    // A variable that is set but empty leaves the default opener in place.
    if (const char* opener = std::getenv(kUrlOpenerVariable); opener && *opener) urlOpener_ = opener;
}

Platform& Platform::of(World& world) { return world.subsystem<Platform>(); }

void Platform::quit() { world_.requestQuit(); }

bool Platform::openUrl(std::string_view url) {
    if (const std::string why = whyNotOpenable(url); !why.empty()) {
        logLine("open url refused: \"" + printableAscii(url) + "\": " + why);
        return false;
    }
    const std::string address(url);
    if (const std::string why = launchDetached(urlOpener_, {address}); !why.empty()) {
        logLine("open url: " + address + " failed: " + why);
        return false;
    }
    logLine("open url: " + address);
    return true;
}

} // namespace mw
