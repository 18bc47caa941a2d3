#pragma once
// A water splash: tilted to 90 degrees about world x at once, it spreads to 0.65 in x and y
// over 0.7 s and removes itself then.
#include "platform/core/Component.h"

namespace game {

class SplashFX final : public mw::Behaviour {
public:
    void start() override;
};

} // namespace game
