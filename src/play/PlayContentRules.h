#pragma once
// What a stage scene must hold for its stage manager, checked with the content (by
// --check-content and at every load) rather than found out in play.
namespace game {

void addPlayContentRules();

} // namespace game
