#pragma once
// The stage world's part of the game's registration: its behaviours, the content rules its
// lane objects need, and its process-wide flag for the state dump.
namespace mw {
class GameState;
}

namespace game {

void registerWorldTypes();
void addWorldState(mw::GameState& state);

} // namespace game
