#pragma once
// The witch's missile: flies along a randomised cubic curve from the witch to a point near its end
// point in Range / speed seconds, a cross-hair marking where it lands, and bursts there in a
// sphere that hurts every mob and breaks every gold box inside it.
#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace platform {
class GameObject;
class SphereCollider;
}  // namespace platform

namespace tqv {

class SinglePlayer;
class SinglePlaySkillLittleWitch;

class SinglePlayWitchMissile : public CooldownProjectile {
public:
    static constexpr float kHitEffectSeconds = 0.5f;

    void Init(const platform::Vector3& start, const platform::Vector3& end,
              SinglePlaySkillLittleWitch* launcher);
    void Proc() override;
    void Explosion();
    // De Casteljau's point of the cubic curve a, b, c, d at t (clamped to 0..1).
    static float CubicBezierCurve(float a, float b, float c, float d, float t);
    void OnCollideBegin(platform::Collider&) override {}
    void OnCollideEnd(platform::Collider&) override {}

    float FlightTime() const { return destroyTime; }
    const std::array<platform::Vector3, 4>& Points() const { return points; }

    std::string hitEffectKey;
    platform::GameObject* goCrossHair = nullptr;
    platform::SphereCollider* sphereTrigger = nullptr;

protected:
    void OnDestroyed() override;

private:
    float destroyTime = 0;
    float curDestroyTime = 0;
    std::array<platform::Vector3, 4> points{};
    SinglePlayer* owner = nullptr;
    SinglePlaySkillLittleWitch* skillLittleWitch = nullptr;
    std::vector<platform::Collider*> overlaps_;
};

}  // namespace tqv
