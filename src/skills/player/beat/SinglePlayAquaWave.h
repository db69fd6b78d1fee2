#pragma once
// The aqua wave's lob of water: flies over everything to its landing point in the launcher's
// Duration and there turns into a tornado. Its template carries no contact volume: it touches
// nothing on the way.
#include "skills/player/beat/LobShot.h"

namespace tqv {

class SinglePlaySkillAquaWave;

class SinglePlayAquaWave : public LobShot {
public:
    static constexpr const char* kTornadoKey = "SinglePlayAquaWaveTornado";
    static constexpr const char* kTornadoSound = "Single_Skill_AquaWaveTornado";

    SinglePlayAquaWave() : LobShot("SinglePlayAquaWave: no flight time, lands at once") {}

    void Init(SinglePlaySkillAquaWave* launcher, const platform::Vector3& target,
              const platform::AnimationCurve& curve);
    // The tornado at the wave's point, then the end of the wave.
    void Explosion() override;
    void OnCollideBegin(platform::Collider&) override {}

    SinglePlaySkillAquaWave* skillAquaWave = nullptr;
};

}  // namespace tqv
