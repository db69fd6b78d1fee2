#pragma once
// Base of the player's projectiles and strike areas. A pooled object: enabling it (taken from the
// pool) starts a new life; Destroy ends the life once, and the launcher returns the object to the
// pool at its next step. Contacts reach OnCollideBegin / OnCollideEnd only while the life lasts.
#include "data/SkillLevelData.h"
#include "platform/Component.h"
#include "platform/Physics.h"

namespace tqv {

class Mob;
class PlayerSkill;

class Projectile : public platform::Component, public platform::TriggerListener {
public:
    static constexpr const char* kMobTag = "SandboxDummy";
    static constexpr const char* kGoldBoxTag = "Cube";
    // Damage-text level of every hit by a single-level (break-through) skill.
    static constexpr int kSingleLevelTextLevel = 6;

    virtual void OnCollideBegin(platform::Collider& other) = 0;
    virtual void OnCollideEnd(platform::Collider& other) = 0;
    // Ends the life; a second call in the same life does nothing, so a projectile is never handed
    // back to its launcher (and the pool) twice.
    void Destroy();
    // One frame of motion and life, called by the launcher.
    virtual void Proc() {}

    bool IsDestroyed() const { return isDestroy; }
    const SkillLevelData* GetSkillLevelData() const { return skillLevelData; }
    void SetSkillLevelData(const SkillLevelData* row) { skillLevelData = row; }

    void OnEnable() override { isDestroy = false; }
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    // Runs once per life, from Destroy; launchers' projectiles put themselves on the removal list.
    virtual void OnDestroyed() {}

    // The living mob behind a collider tagged as a mob, or none.
    static Mob* LivingMob(platform::Collider& other);
    // Breaks the gold box behind a collider tagged as one; true when the collider is tagged so.
    static bool BreakGoldBox(platform::Collider& other);
    // The player's hit: the launcher's damage now, stun and knockback of the row fired with,
    // knockback away from the character.
    void Hit(Mob& mob, const PlayerSkill& launcher) const;

    bool isDestroy = false;
    const SkillLevelData* skillLevelData = nullptr;

private:
    friend class BeatLauncher;
    // Where the launcher's return to the pool has got with this projectile.
    enum class Removal { None, Listed, Returned };
    Removal removal_ = Removal::None;
};

}  // namespace tqv
