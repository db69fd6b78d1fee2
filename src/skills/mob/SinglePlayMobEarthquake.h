#pragma once
// One earthquake: a bar warning for limitTime, then it runs along moveDir for destroyTime, then
// its end routine waits destroyTime more and returns it to the pool. It hurts the character at
// every contact, in every phase.
#include "platform/Math.h"
#include "platform/Routine.h"
#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace tqv {

class SinglePlayMobSkillEarthquake;

class SinglePlayMobEarthquake : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobEarthquake";

    void Init(SinglePlayMobSkillEarthquake* skill, const platform::Vector3& start,
              const platform::Vector3& direction);
    void Update() override;
    // Starts the end routine; only while the object is active.
    void Destroy();
    void OnCollideBegin(platform::Collider& other) override;

    platform::GameObject* goEffect = nullptr;
    platform::ParticleSystem* psEffect = nullptr;
    platform::GameObject* goIndicator = nullptr;
    platform::GameObject* goIndicatorRange = nullptr;
    platform::GameObject* goIndicatorFx = nullptr;
    platform::Vector3 moveDir{};
    float curDestroyTime = 0;
    float curLimitTime = 0;
    float destroyTime = 1;
    float speed = 10;
    float limitTime = 0;
    SinglePlayMobSkillEarthquake* skillEarthquake = nullptr;

private:
    platform::Routine End();

    bool effectShown_ = false;
};

}  // namespace tqv
