#pragma once
// The interface's headless actions, as an --input file gives them:
//   click NAME          presses the button on the active object NAME, as the pointer would
//   select NAME         makes the button on NAME the menu selection
//   slider NAME VALUE   sets the slider on NAME, as a drag to VALUE would
// NAME is a name or a "/"-path, as World::find takes it. The interface always takes these
// actions: one that cannot be carried out (no such object, no button or slider on it, or one
// the player could not press or drag just now) logs one line saying why.
namespace mw {

class Actions;
class World;

void registerUiActions(Actions& actions, World& world);

} // namespace mw
