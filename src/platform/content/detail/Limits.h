#pragma once
// Bounds on what one file may make. A stage has a few hundred objects; these stop a typo
// (a count of 1000000, templates that nest repeats of repeats) from eating the machine
// before the error can be shown.
namespace mw::content {

inline constexpr int kMaxObjects = 50000; // objects one scene or template expands to
inline constexpr int kMaxDepth = 100;     // parent-child levels
inline constexpr int kMaxRepeat = 10000;  // "count" of one repeat entry

} // namespace mw::content
