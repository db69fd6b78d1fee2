#pragma once
// One block of the maze wall: scrolls toward -z for its duration; the character running into it
// is hurt and the block breaks.
#include "skills/mob/SinglePlayMobHazard.h"

namespace tqv {

class SinglePlayMobSkillMaze;

class SinglePlayMobMaze : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobMaze";

    void Init(SinglePlayMobSkillMaze* skill, float scrollSpeed, float lifetime);
    void Proc();
    void Destroy();
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;

    SinglePlayMobSkillMaze* skillMaze = nullptr;
    float speed = 0;
    float duration = 0;
    float curDuration = 0;
};

}  // namespace tqv
