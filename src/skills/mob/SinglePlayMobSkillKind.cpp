/*
 * Finds the skill's target through its owner and keeps handles to the attack routines, so they can
 * be queried and stopped together.
 */
#include "skills/mob/SinglePlayMobSkillKind.h"

#include <algorithm>

#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"

namespace tqv {

bool SinglePlayMobSkillKind::IsRunning() const {
    // Hazards can outlast the routine that made them, so either one keeps the skill running.
    if (HasLiveHazards())
        return true;
    return std::ranges::any_of(waves_, [](const platform::RoutineHandle& wave) { return wave.Running(); });
}

SinglePlayer* SinglePlayMobSkillKind::LivingTarget() const {
    if (!owner || owner->IsDie())
        return nullptr;
    SinglePlayer* player = AnyTarget();
    return player && !player->IsDie() ? player : nullptr;
}

SinglePlayer* SinglePlayMobSkillKind::AnyTarget() const {
    PlayManager* manager = owner ? owner->SinglePlayManager() : nullptr;
    return manager ? manager->MyPlayer() : nullptr;
}

void SinglePlayMobSkillKind::StartWave(platform::Routine routine) {
    // Finished handles are dropped at each start, so the list does not grow with every use.
    std::erase_if(waves_, [](const platform::RoutineHandle& wave) { return !wave.Running(); });
    platform::RoutineHandle wave = StartRoutine(std::move(routine));
    // A routine that has already ended by now is not kept.
    if (wave.Running())
        waves_.push_back(std::move(wave));
}

void SinglePlayMobSkillKind::StopWaves() {
    for (const platform::RoutineHandle& wave : waves_)
        StopRoutine(wave);
    waves_.clear();
}

}  // namespace tqv
