#include "platform/ui/Slider.h"

#include "platform/render/PresentationChecks.h"
#include "platform/ui/SceneCalls.h"

namespace mw {

void Slider::setValue(float value) {
    const float clamped = presentation::clampUnit(value);
    if (clamped == value_) return;
    value_ = clamped;
    runSceneCalls(*this, changeCalls, "onValueChanged");
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) { value_ = presentation::clampUnit(value); }

void Slider::awake() { value_ = presentation::checkedUnit(*this, "value", value_); }

} // namespace mw
