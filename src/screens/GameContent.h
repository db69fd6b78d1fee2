#pragma once
// Registers the templates, scenes, links and asset groups of every game piece above the start-up:
// the run, its units, drops, buddies, the player's skills and the screens.
namespace tqv {

void RegisterGameContent();

}  // namespace tqv
