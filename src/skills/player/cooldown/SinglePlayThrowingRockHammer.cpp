/*
 * Flies like the shared hammer and asks its launcher for copies at each bounce, off a mob or a
 * screen edge, while splits are left.
 */
#include "skills/player/cooldown/SinglePlayThrowingRockHammer.h"

#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillThrowingRockHammer.h"

namespace tqv {

void SinglePlayThrowingRockHammer::Init(SinglePlaySkillThrowingRockHammer* launcher,
                                        const platform::Vector3& position, const platform::Vector3& direction,
                                        int copies, float destroytime) {
    skillThrowingRockHammer = launcher;
    if (!launcher) {
        Destroy();
        return;
    }
    Throw(launcher, position, direction.Normalized());
    // Written after Throw, so the inherited flight time is the value that stands.
    curDestroyTime = destroytime;
    copyCount = copies;
}

void SinglePlayThrowingRockHammer::OnMobHit(platform::Collider& other) {
    ThrowingHammer::OnMobHit(other);
    Split();
}

void SinglePlayThrowingRockHammer::Split() {
    if (copyCount <= 0 || !skillThrowingRockHammer)
        return;
    // Lowered before copying: from 2, this hammer and both copies go on with 1 split each.
    --copyCount;
    skillThrowingRockHammer->CopyThrowingRockHammer(transform().Position(), dir, copyCount, curDestroyTime);
}

}  // namespace tqv
