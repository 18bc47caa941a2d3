/*
 * Clamps a slider's new value and stores it before anyone is told, so a listener that sets the
 * same value again does not start another round.
 */
#include "platform/ui/Slider.h"

#include "platform/core/ComponentChecks.h"
#include "platform/ui/SceneCalls.h"

namespace mw {

void Slider::setValue(float value) {
    const float clamped = checks::clampUnit(value);
    if (clamped == value_) return;
    value_ = clamped;
    runSceneCalls(*this, changeCalls, "onValueChanged");
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) { value_ = checks::clampUnit(value); }

void Slider::awake() { value_ = checks::checkedUnit(*this, "value", value_); }

} // namespace mw
