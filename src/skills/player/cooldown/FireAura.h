#pragma once
// Base of the fire auras: a trigger volume of the launcher's Range around the character that
// follows it and, every Duration seconds, hits every living mob inside with the full damage. Mobs
// are listed in order of entry; one that dies inside leaves the list at the end of the next tick.
#include <vector>

#include "platform/Object.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class FireAuraLauncher;
class SinglePlayer;

class FireAura : public CooldownProjectile {
public:
    void Init(FireAuraLauncher* launcher);
    void Proc() override;
    void AttackByDamageAll();
    // Drops the mobs that died inside since the last tick.
    void CheckMobs();
    // A mob inside has died.
    void RemoveInRange(Mob* mob);
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;

    std::size_t MobsInRange() const { return moblsInRange.size(); }

    float curTicTime = 0;
    float ticTime = 0;
    SinglePlayer* owner = nullptr;
    float size = 0;

protected:
    // The blaze wave books a dead mob it meets at a tick for removal; the fire wave only skips it.
    virtual bool DropsDeadMobsAtTick() const = 0;
    void OnDestroyed() override;

    FireAuraLauncher* launcher_ = nullptr;

private:
    struct InRange {
        platform::Handle<Mob> mob;
        int dieListener = 0;
    };
    bool Listed(const Mob* mob) const;

    std::vector<InRange> moblsInRange;
    std::vector<platform::Handle<Mob>> dieMobs;
};

}  // namespace tqv
