#pragma once
// One mine: waits its fuse, then shows its fragments, which fly out along their own forward axes
// until destroyTime. The mine and its fragments hurt the character at every new contact.
#include <vector>

#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayMobSkillMine;

class SinglePlayMobMine : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobMine";
    static constexpr const char* kMissileKey = "SinglePlayMobMineMissile";

    // At the mob, with the skill's missileCount hidden fragments spread evenly around it.
    void Init(SinglePlayMobSkillMine* skill);
    void Proc();
    // Returns the fragments and ends the mine.
    void Destroy();
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;

    float waitTime = 1.5f;
    float destroyTime = 3;
    float speed = 10;
    float curWaitTime = 0;
    float curDestroyTime = 0;
    SinglePlayMobSkillMine* skillMine = nullptr;
    std::vector<platform::GameObject*> missiles;
    bool isExplosion = false;
};

}  // namespace tqv
