#pragma once
// One chain of the chain thrust: its head shoots out flat for the outbound time, pauses at full
// reach, then reels in toward the moving buddy head first and ends within a unit of it. It hurts
// every mob it begins to touch, on the way out and on the way back; the chain line runs from the
// head to the buddy.
#include <array>

#include "platform/Math.h"
#include "skills/buddy/BuddyProjectile.h"

namespace tqv {

class BuddySkillChainThrust;

class BuddyChainThrust : public BuddyProjectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Sword06";
    static constexpr float kReturnDistance = 1;

    // A chain whose outbound speed would divide by a zero duration or size is logged and ends at
    // once.
    void Init(BuddySkillChainThrust* skill, const platform::Vector3& direction);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;

    float waitTime = 0.1f;
    // The chain line's two points: the head, then the buddy.
    std::array<platform::Vector3, 2> linePoints{};
    float speed = 0;
    float destroyTime = 0;
    float curDestroyTime = 0;
    float curWaitTime = 0;
    BuddySkillChainThrust* skillChainThrust = nullptr;
    platform::Vector3 dir{};
    bool isReturn = false;
    platform::Vector3 lineOffset{0, 0.2f, 0};
};

}  // namespace tqv
