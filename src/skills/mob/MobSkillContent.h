#pragma once
// Registers the templates of the mobs' skills and their hazards, pooled in "IngameRes".
namespace tqv {

void RegisterMobSkillContent();

}  // namespace tqv
