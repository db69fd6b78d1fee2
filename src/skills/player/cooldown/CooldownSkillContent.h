#pragma once
// Registers the templates of the cooldown launchers' missiles, bombs, hammers and auras, pooled in
// "IngameRes".
namespace tqv {

void RegisterCooldownSkillContent();

}  // namespace tqv
