#pragma once
// A bomb of the bomb ring: flies on a high arc from the throw point to its landing point in the first
// bombSpeed share of its fuse, rests there, and when the fuse has burnt blows up, hitting every mob
// and breaking every gold box in its blast sphere. Runs on its own frame update.
#include <string>

#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillBomb;

class SinglePlayBomb : public CooldownProjectile {
public:
    static constexpr const char* kSound = "Single_Skill_Bomb_02";
    static constexpr const char* kBlastSound = "Single_Skill_Bomb_03";

    // The arc's centre: the midpoint of start and end, lowered by a hundredth of their distance.
    static platform::Vector3 ArcCenter(const platform::Vector3& start, const platform::Vector3& end);
    // Turns from one offset to the other at a constant angular rate, its length interpolated linearly.
    static platform::Vector3 ArcOffset(const platform::Vector3& from, const platform::Vector3& to, float t);

    void Init(SinglePlaySkillBomb* launcher, float fuse, const platform::Vector3& start,
              const platform::Vector3& end);
    void Update() override;
    // The effect, the blast, then back to the pool.
    void Explosion();
    void AttackByDamageAll();
    void OnCollideBegin(platform::Collider&) override {}
    void OnCollideEnd(platform::Collider&) override {}

    std::string explosionEff = "Explosion";
    // Share of the fuse spent in flight.
    float bombSpeed = 0.5f;
    float bombDelay = 0;
    SinglePlaySkillBomb* singlePlaySkillBomb = nullptr;
    platform::SphereCollider* sphereTrigger = nullptr;
    float curBombDelay = 0;
    platform::Vector3 startPos{};
    platform::Vector3 endPos{};
    platform::Vector3 centerPos{};

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
