#pragma once
// The bot's hand on the interface's buttons: on the title it plays, on the stage selection it
// takes the furthest open stage, after a game over it plays again. It clicks only a button a
// player could click: shown on screen, pressable now, and standing still for a moment (a panel
// sliding in is not clicked mid-slide). A click goes the way a pointer's would.
#include <optional>
#include <string>

#include "platform/input/InputScript.h"

namespace mw {
class World;
} // namespace mw

namespace autoplay {

class MenuPilot {
public:
    // The click to make this frame, if any.
    std::optional<mw::InputAction> play(mw::World& world);
    void sceneChanged() { seenSince_ = -1, lastClick_ = -1e9, watched_.clear(); }

private:
    std::string watched_;    // the button it means to click
    float watchedX_ = 0, watchedY_ = 0;
    double seenSince_ = -1;  // since when it has stood there
    double lastClick_ = -1e9;
};

} // namespace autoplay
