#pragma once
// Shared frame of the mob skill kinds: the waves they run as routines on the skill object, the
// test that the owner and the character still live, and the answer to whether the skill still
// has anything on the field.
#include <vector>

#include "battle/SinglePlayMobSkill.h"
#include "platform/Routine.h"

namespace tqv {

class SinglePlayer;

class SinglePlayMobSkillKind : public SinglePlayMobSkill {
public:
    // True while a wave routine runs or a hazard of the skill is still live.
    bool IsRunning() const override;

protected:
    // The run's character when the owner lives, the play manager and its character exist and
    // the character lives; none otherwise.
    SinglePlayer* LivingTarget() const;
    // The character of the owner's play manager, alive or not; none without one.
    SinglePlayer* AnyTarget() const;
    // Starts a wave routine on the skill object; a second one runs beside a running one.
    void StartWave(platform::Routine routine);
    void StopWaves();
    virtual bool HasLiveHazards() const { return false; }

private:
    std::vector<platform::RoutineHandle> waves_;
};

}  // namespace tqv
