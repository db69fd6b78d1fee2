#pragma once
// Registers the templates of the player's skills built here, pooled in "IngameRes": each skill
// under its record's template key, each projectile and hit effect under its class or effect name.
// Listed in content/assets/groups/IngameRes_PlayerSkills.json. Call once before the group loads.
namespace tqv {

void RegisterPlayerSkillContent();

}  // namespace tqv
