#pragma once
// A player that the run can hand the controls to (--autoplay). The engine knows nothing of
// how it plays: once per frame, in the input phase after the scripted actions, it looks at the
// world and says which input actions to send, the same ones a key press, a pointer click or an
// --input line would send. The runner sends them (and records them with --record). The game
// provides one with Application::setAutoPlayer.
#include <vector>

#include "platform/input/InputScript.h"

namespace mw {

class World;

class AutoPlayer {
public:
    virtual ~AutoPlayer() = default;
    // Before the frame of `world` runs: the actions to send now, in order.
    virtual std::vector<InputAction> play(World& world) = 0;
};

} // namespace mw
