#pragma once
// Base of the beat launchers whose volley aims each shot anew: at each attack beat Count shots, the
// kind's delay apart, each at the nearest target in the skill's cone, with the kind's spawn sound;
// the volley ends at the first shot that finds no target.
#include "platform/Math.h"
#include "platform/Routine.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

class AimedVolley : public BeatLauncher {
public:
    void Active() override;

protected:
    AimedVolley(const char* shotKey, const char* spawnSound)
        : BeatLauncher(shotKey), spawnSound_(spawnSound) {}

    // Seconds between two shots, read again before each wait.
    virtual float ShotDelay() const = 0;
    // A shot from the pool sent at the point; none when the pool has none.
    virtual Projectile* Fire(const platform::Vector3& at) = 0;

private:
    platform::Routine MakeVolley();

    const char* spawnSound_;
};

}  // namespace tqv
