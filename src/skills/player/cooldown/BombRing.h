#pragma once
// Base of the bomb rings: when the cooldown is due and the run has any mob or gold box, Count bombs
// thrown from where the character stands onto a ring of radius Range around that point, the kind's
// delay apart (all at once when it is 0). The bombs run by themselves: clearing the skill leaves
// them alone.
#include "battle/PlayerSkill.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace tqv {

class BombRing : public PlayerSkill {
public:
    static constexpr const char* kLaunchSound = "Single_Skill_Bomb";

    void MakeSkill() override;

protected:
    // Seconds between two bombs, read again before each wait.
    virtual float BombDelay() const = 0;
    // One bomb sent from start to end with the run's random target it was thrown for; its
    // transform, or none when the pool had no bomb.
    virtual platform::Transform* ThrowTo(const platform::Vector3& start, const platform::Vector3& end,
                                         platform::Transform* target) = 0;

    // A bomb from the pool "IngameRes" under its key; none, with noBombError logged, without one.
    template <typename T>
    static T* TakeBomb(const char* key, const char* noBombError);

private:
    // The whole ring in one frame.
    void MakeRing();
    platform::Routine MakeRingDelay();
    // One bomb of the ring from the throw point; false when the run has no target at all.
    bool ThrowBomb(int index, const platform::Vector3& throwPoint);
    platform::Vector3 ThrowPoint() const;
};

template <typename T>
T* BombRing::TakeBomb(const char* key, const char* noBombError) {
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key);
    T* bomb = object ? object->GetComponent<T>() : nullptr;
    if (!bomb)
        Log::Error(noBombError, key);
    return bomb;
}

}  // namespace tqv
