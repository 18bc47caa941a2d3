#pragma once
// A component whose colour (and alpha) can be read and written: mesh renderers, lights and
// interface elements. Colour and fade tweens work through this, so they need not know which.
#include "platform/core/Math.h"

namespace mw {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void setTint(const Color& colour) = 0;
};

} // namespace mw
