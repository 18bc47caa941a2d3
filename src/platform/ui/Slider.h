#pragma once
// A value from 0 to 1 that the player drags (a volume setting). Code reads it and listens
// for changes; the interface backend moves it when the player drags the handle.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Listeners.h"

namespace mw {

class Slider : public Component {
public:
    bool interactable = true; // false: the player cannot drag it; code can still set it
    // The scene's calls on each change, before the code's listeners (as a button's clicks).
    std::vector<OperationCall> changeCalls;
    Listeners<float> onValueChanged;

    static void bind(Fields<Slider>& f) {
        f.field("value", &Slider::value_)
            .field("interactable", &Slider::interactable)
            .field("onValueChanged", &Slider::changeCalls);
    }

    float value() const { return value_; }
    // Clamped to [0, 1]; the listeners hear the new value only when it changed.
    void setValue(float value);
    // For code that shows a stored setting: no listener hears it.
    void setValueWithoutNotify(float value);

    void awake() override;

private:
    float value_ = 0;
};

} // namespace mw
