#pragma once
// Starting another program from the game (the browser for a web address) without a shell:
// the arguments reach the program exactly as given, each as one argument, so nothing in them
// is ever run as a command. Engine-private: game code goes through Platform.
#include <string>
#include <vector>

namespace mw {

// Starts `program` (a path, or a name looked up on PATH) with `args`, detached from the game:
// its standard streams go to /dev/null, it is in a session of its own, and the game neither
// waits for it nor leaves a zombie behind. "" once the program is running, else why it could
// not be started.
std::string launchDetached(const std::string& program, const std::vector<std::string>& args);

} // namespace mw
