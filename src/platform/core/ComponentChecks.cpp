/*
 * Replaces a scene value outside 0 to 1 with the nearest usable one and logs the change.
 */
#include "platform/core/ComponentChecks.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace mw::checks {

std::string where(const Component& component) {
    return component.type().name + " on '" + component.object().name() + "'";
}

std::string formatNumber(double value) {
    char text[32];
    // %g keeps six significant digits, so 1234567 reads 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

float clampUnit(float value) {
    // Negated so that NaN, which fails every comparison, also lands on 0.
    if (!(value > 0)) return 0;
    return value < 1 ? value : 1;
}

float checkedUnit(const Component& component, std::string_view field, float value) {
    const float clamped = clampUnit(value);
    if (clamped != value) // NaN too: it equals nothing
        logLine(where(component) + ": " + std::string(field) + " must be between 0 and 1, got " +
                formatNumber(value) + "; using " + formatNumber(clamped));
    return clamped;
}

} // namespace mw::checks
