/*
 * Launches a volley of lobs on each Active, either spread out by a routine or in one plain loop.
 * Both go through MakeWave, which finds a target, starts the wave and hands it to AddLive, and
 * whose false result stops the volley.
 */
#include "skills/player/beat/SinglePlaySkillAquaWave.h"

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayAquaWave.h"

namespace tqv {

void SinglePlaySkillAquaWave::Active() {
    PlayerSkill::Active();
    if (Delay != 0)
        StartRoutine(MakeAquaWaveDelay());
    else
        MakeAquaWave();
}

platform::Routine SinglePlaySkillAquaWave::MakeAquaWaveDelay() {
    // The index is compared with Count as a float, so a Count of 2.5 gives lobs 0, 1 and 2.
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        if (!MakeWave(i))
            co_return;
        co_await platform::WaitForSeconds{Delay};
    }
}

void SinglePlaySkillAquaWave::MakeAquaWave() {
    for (int i = 0; static_cast<float>(i) < Count(); ++i)
        if (!MakeWave(i))
            return;
}

bool SinglePlaySkillAquaWave::MakeWave(int index) {
    if (!owner)
        return false;
    // Looked up for every lob, so a delayed volley can switch targets midway.
    platform::Transform* target = owner->GetTarget(angle, minRange, Range(), true);
    if (!target)
        return false;
    auto* wave = TakeProjectile<SinglePlayAquaWave>();
    if (!wave)
        return false;
    wave->Init(this, target->Position(), animationCurve);
    // Only the first lob sounds, however many the volley has.
    if (index == 0) {
        static const std::string spawnSound = kSpawnSound;
        SoundManager::PlayOneShotSFX(spawnSound, wave->transform().Position(), &wave->transform());
    }
    AddLive(wave);
    return true;
}

}  // namespace tqv
