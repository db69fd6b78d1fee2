#pragma once
// The fire storm: a permanent ring of Count fire balls orbiting the character, kept up every frame
// without a cooldown. When Count grows a whole new ring joins the balls already orbiting; balls go
// only on ClearProc. A ball returns itself to the pool at once when it ends.
#include <cstddef>
#include <vector>

#include "battle/PlayerSkill.h"
#include "platform/Object.h"

namespace tqv {

class SinglePlayFireStorm;

class SinglePlaySkillFireStorm : public PlayerSkill {
public:
    static constexpr const char* kBallKey = "SinglePlayFireStorm";
    static constexpr const char* kLaunchSound = "Single_Skill_FireStorm";

    void Active() override { PlayerSkill::Active(); }
    // Fills the ring, steps every ball and forgets the ended ones; no cooldown step.
    void Proc() override;
    void MakeSkill() override;
    void ClearProc() override;

    void RemoveTornado(SinglePlayFireStorm* ball);

    std::size_t LiveCount() const;
    const std::vector<platform::Handle<SinglePlayFireStorm>>& Balls() const { return singlePlayFireStorms; }

private:
    void RemoveProc();

    std::vector<platform::Handle<SinglePlayFireStorm>> singlePlayFireStorms;
    std::vector<platform::Handle<SinglePlayFireStorm>> removeSinglePlayFireStorms;
};

}  // namespace tqv
