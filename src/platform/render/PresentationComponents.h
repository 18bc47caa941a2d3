#pragma once
// Gives the rendering, audio and interface components their scene-file names. Safe to call
// more than once.
namespace mw {

void registerPresentationComponents();

} // namespace mw
