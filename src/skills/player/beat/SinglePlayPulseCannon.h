#pragma once
// The pulse cannon's beam: stays beside the character along its facing, moving and turning with
// it, and every ticTime hits each living mob in contact; it ends after its lifetime.
#include "skills/player/Projectile.h"
#include "skills/player/beat/MobContacts.h"

namespace tqv {

class SinglePlayer;
class SinglePlaySkillPulseCannon;

class SinglePlayPulseCannon : public Projectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(SinglePlaySkillPulseCannon* launcher);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;

    std::size_t MobsInRange() const { return moblsInRange.Size(); }

    float curTicTime = 0;
    float ticTime = 0.1f;
    float curDestroyTime = 0;
    SinglePlaySkillPulseCannon* skillPulseCannon = nullptr;
    MobContacts moblsInRange;
    float destroyTime = 0;
    SinglePlayer* owner = nullptr;

protected:
    void OnDestroyed() override;

private:
    void FollowOwner();
};

}  // namespace tqv
