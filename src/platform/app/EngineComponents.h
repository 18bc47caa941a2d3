#pragma once
// Makes every engine component known by the name scene files use.
namespace mw {

void registerEngineComponents();

} // namespace mw
