#pragma once
// Where the game meets the engine: the game's behaviours, its process-wide state (for the
// runner's dump) and its input actions are made known here. main() and the tests that
// need the whole game call it.
namespace mw {
class Application;
}

namespace game {

// Component names for scene files, and the statics the state dump shows. Safe to call twice.
void registerTypes();
// The above, the game's input actions, its player bot and the first scene of a run.
void registerGame(mw::Application& app);

} // namespace game
