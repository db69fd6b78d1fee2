#pragma once
// One enemy of a run: a pooled scene component ("SinglePlayMob") spawned with a MobData row, a kind
// and the spawn's hp and attack rates. Takes the player's hits through AttackBy.
#include <functional>
#include <string>

#include "data/MobData.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tqv {

class PlayManager;
class SinglePlayer;

class Mob : public platform::Component {
public:
    // Hit entry of the player's skills: the stat manager's attack, critical, life-steal, burn and
    // slow rules apply.
    void AttackBy(SinglePlayer* attacker, float damage, int attackSkillId,
                  const platform::Vector3& attackPosition, float stunTime, float knockbackDistance,
                  int skillLevel);
    // Hit entry of buddy projectiles: the damage unchanged.
    void AttackBy(float damage, bool isCrit, float stunTime, const platform::Vector3& knockbackValue,
                  int level);
    // Spawn set-up: the row, the kind ("normal", "elite", "boss", "creature"), the run's rates times
    // the spawn's, the player it chases (none when no player lives) and the run manager.
    void Init(const MobData& data, const std::string& type, float hpRate, float atkRate, SinglePlayer* target,
              PlayManager* playManager);
    // Dies at once without score or drops (a boss clears the field).
    void Suicide();
    void Stun(float time);
    void KnockBack(const platform::Vector3& knockbackValue, float knockbackTime);
    void Die();
    // A living mob's object destroyed (game reset): ClearProc on every cached skill, back to the pool.
    void Clear();

    float GetDamage() const;
    void SetMoveDestination(const platform::Vector3& pos, std::function<void()> onArrival);
    void StopMoving(float time, std::function<void()> onResume);
    void SetMoveSpeed(float speed);
    float GetMoveSpeed() const;

    bool isDie = false;
    std::string mobType;
    PlayManager* singlePlayManager = nullptr;
    const MobData* mobData = nullptr;
    // Raised once with the mob when it dies, after the play manager's bookkeeping; then cleared.
    platform::Event<Mob*> dieCallback;
};

}  // namespace tqv
