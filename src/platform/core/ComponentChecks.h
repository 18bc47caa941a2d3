#pragma once
// What a component does with a scene value it cannot use as given: say so in
// one log line naming the component, its object and the field, then carry on with a value
// that works. Engine-private: game code has no reason to include it.
#include <string>
#include <string_view>

namespace mw {

class Component;

namespace checks {

// "Camera on 'Main Camera'".
std::string where(const Component& component);
// A number as a person would write it: 0.5, 720, -3.25.
std::string formatNumber(double value);
// Into [0, 1]; NaN becomes 0 so a bad value can never spread into alphas and volumes.
float clampUnit(float value);
// clampUnit, logging when the value had to change.
float checkedUnit(const Component& component, std::string_view field, float value);

} // namespace checks
} // namespace mw
