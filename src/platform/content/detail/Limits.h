#pragma once
// Bounds on what one file may make. A stage has a few hundred objects; these stop a typo
// (a count of 1000000, templates that nest repeats of repeats) from eating the machine
// before the error can be shown.
namespace mw::content {

inline constexpr int kMaxObjects = 50000; // objects one scene or template expands to
inline constexpr int kMaxDepth = 100;     // parent-child levels
inline constexpr int kMaxRepeat = 10000;  // "count" of one repeat entry
inline constexpr int kMaxIncludeChain = 100; // templates read one inside another through instances
// (the nesting of a file's JSON is bounded by kMaxJsonDepth, platform/core/JsonDocument.h)

} // namespace mw::content
