/*
 * Single entry point that calls the registration function of each skill group in turn, player
 * groups first; a new group needs its own call here to be included.
 */
#include "skills/SkillContent.h"

#include "skills/buddy/BuddySkillContent.h"
#include "skills/mob/MobSkillContent.h"
#include "skills/player/PlayerSkillContent.h"
#include "skills/player/beat/BeatSkillContent.h"
#include "skills/player/cooldown/CooldownSkillContent.h"
#include "skills/player/cooldown/SpellSkillContent.h"

namespace tqv {

void RegisterSkillContent() {
    RegisterPlayerSkillContent();
    RegisterBeatSkillContent();
    RegisterCooldownSkillContent();
    RegisterSpellSkillContent();
    RegisterMobSkillContent();
    RegisterBuddySkillContent();
}

}  // namespace tqv
