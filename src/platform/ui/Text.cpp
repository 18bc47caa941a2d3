/*
 * Checks a label's alignment name as it wakes and replaces an unknown one, so later parses of it
 * succeed.
 */
#include "platform/ui/Text.h"

#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"

namespace mw {

void Text::awake() {
    if (parseTextAlignment(alignment)) return;
    logLine(checks::where(*this) + ": unknown alignment '" + alignment +
            "' (known: left, center, right); aligning left");
    alignment = "left";
}

} // namespace mw
