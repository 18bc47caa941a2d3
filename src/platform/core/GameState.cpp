/*
 * Holds the process's one GameState, built when instance() first runs.
 */
#include "platform/core/GameState.h"

namespace mw {

GameState& GameState::instance() {
    static GameState state;
    return state;
}

} // namespace mw
