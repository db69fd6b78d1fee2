#pragma once
// Registers the templates of every skill family: the player's, the mobs' and the buddies'.
namespace tqv {

void RegisterSkillContent();

}  // namespace tqv
