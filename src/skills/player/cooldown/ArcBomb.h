#pragma once
// Base of the ring bombs: flies on a high arc from the throw point to its landing point in the first
// bombSpeed share of its fuse and blows up when the fuse has burnt. What it does between, and the
// blast's order of effect, sound and hits, are the kind's own. Runs on its own frame update.
#include <string>

#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class PlayerSkill;

class ArcBomb : public CooldownProjectile {
public:
    static constexpr const char* kBlastSound = "Single_Skill_Bomb_03";

    // The arc's centre: the midpoint of start and end, lowered by a hundredth of their distance.
    static platform::Vector3 ArcCenter(const platform::Vector3& start, const platform::Vector3& end);
    // Turns from one offset to the other at a constant angular rate, its length interpolated linearly.
    static platform::Vector3 ArcOffset(const platform::Vector3& from, const platform::Vector3& to, float t);

    void Update() override;
    // The effect, the blast, then back to the pool.
    virtual void Explosion() = 0;
    void OnCollideBegin(platform::Collider&) override {}
    void OnCollideEnd(platform::Collider&) override {}

    std::string explosionEff = "Explosion";
    // Share of the fuse spent in flight.
    float bombSpeed = 0.5f;
    float bombDelay = 0;
    platform::SphereCollider* sphereTrigger = nullptr;
    float curBombDelay = 0;
    platform::Vector3 startPos{};
    platform::Vector3 endPos{};
    platform::Vector3 centerPos{};

protected:
    // name: the kind's name in its log lines; sound: played at the throw; poolKey: where it goes back.
    ArcBomb(const char* name, const char* sound, const char* poolKey)
        : name_(name), sound_(sound), poolKey_(poolKey) {}

    void Launch(PlayerSkill* launcher, float fuse, const platform::Vector3& start,
                const platform::Vector3& end);
    // One frame of the fuse before it has burnt.
    virtual void Step(float dt) = 0;
    // The point on the arc at the fuse's time so far; the landing point once the flight is over.
    void Fly();
    float FlightSeconds() const { return bombSpeed * bombDelay; }
    void OnDestroyed() override;

    PlayerSkill* skill = nullptr;

private:
    const char* name_;
    const char* sound_;
    const char* poolKey_;
};

}  // namespace tqv
