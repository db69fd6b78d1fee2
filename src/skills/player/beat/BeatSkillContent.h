#pragma once
// Registers the templates of the beat launchers' shots, strikes and areas, pooled in "IngameRes".
namespace tqv {

void RegisterBeatSkillContent();

}  // namespace tqv
