#pragma once
// Registers the templates of the meteor, witch, star, ray and ring skills, pooled in "IngameRes".
namespace tqv {

void RegisterSpellSkillContent();

}  // namespace tqv
