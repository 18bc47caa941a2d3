#pragma once
// The game's process-wide statics outlive every scene, and so every test in one program:
// each stage test starts from the values a fresh launch has.
namespace mwtest {

void resetGameStatics();

} // namespace mwtest
