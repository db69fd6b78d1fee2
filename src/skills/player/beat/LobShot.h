#pragma once
// Base of the beat lobs: flies from beside the character to its landing point in the launcher's
// Duration, at the height the launcher's curve gives, and lands there; what it leaves is the kind's
// own.
#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class BeatLauncher;

class LobShot : public Projectile {
public:
    void Proc() override;
    // What the lob leaves at its point, then the end of the lob.
    virtual void Explosion() = 0;
    void OnCollideEnd(platform::Collider&) override {}

    float destroyTime = 0;
    float curDestroyTime = 0;
    platform::Vector3 startPos{};
    platform::Vector3 targetPos{};
    float offsetY = 0.125f;
    const platform::AnimationCurve* animationCurve = nullptr;

protected:
    // noFlightTimeError: what is logged when the launcher gives no flight time.
    explicit LobShot(const char* noFlightTimeError) : noFlightTimeError_(noFlightTimeError) {}

    // Starts the flight; without a launcher or its character the lob ends at once and this is false.
    bool Launch(BeatLauncher* launcher, const platform::Vector3& target,
                const platform::AnimationCurve& curve);
    void OnDestroyed() override;

private:
    const char* noFlightTimeError_;
    BeatLauncher* skill_ = nullptr;
};

}  // namespace tqv
