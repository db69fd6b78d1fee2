#pragma once
// The little witch: a visible skill object that floats beside the character and follows it. Each
// time the cooldown is due it opens a firing period of Duration seconds with Count shots spread
// evenly over it; each shot sends missiles along curves to points at Range, in directions that
// sweep around the witch (Black one way, Purple the other, Haze both).
#include <limits>
#include <string>

#include "platform/Math.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayWitchMissile;

class SinglePlaySkillLittleWitch : public CooldownLauncher {
public:
    enum class WitchType { Black = 0, Purple = 1, Haze = 2 };

    static constexpr const char* kMissileKeyPrefix = "SinglePlayWitchMissile";
    // The missile's pool key for the witch type; empty for a value outside the three.
    static std::string MissileKey(WitchType type);

    SinglePlaySkillLittleWitch() : CooldownLauncher(kMissileKeyPrefix) {}

    void Init(SinglePlayer* owner, int skillId, int level) override;
    void Proc() override;
    // The shot interval, Duration / Count; with no shots a period never fires.
    void ResetSkill() override;
    void MakeSkill() override;
    // The base clear, then the witch is hidden.
    void ClearProc() override;

    void RemoveWitchMissile(SinglePlayWitchMissile* missile);
    // Turns the witch to face the way it moves.
    void FlipX(const platform::Vector3& d);
    void MakeMissile();

    bool IsFiring() const { return isMake; }
    float ShotInterval() const { return tic; }

    WitchType witchType = WitchType::Black;
    float angleAdd = 0.33f;

private:
    void Fire(float degrees);

    float ang = 0;
    platform::Vector3 pos{};
    float tic = std::numeric_limits<float>::infinity();
    float curTic = 0;
    float maxDist = 0.2f;
    float minDist = 0.1f;
    bool isMove = false;
    bool isMake = false;
    float curDuration = 0;
};

}  // namespace tqv
