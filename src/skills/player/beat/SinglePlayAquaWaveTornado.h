#pragma once
// The tornado an aqua wave leaves where it lands: lives on its own (on no launcher's list, also
// after the launcher was cleared), hits every living mob in it each ticTime and pulls the normal
// and creature mobs in it force units toward its centre every frame; after destroyTime it lets
// them go and returns itself to the pool.
#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/player/Projectile.h"
#include "skills/player/beat/MobContacts.h"

namespace tqv {

class SinglePlayer;
class SinglePlaySkillAquaWave;

class SinglePlayAquaWaveTornado : public Projectile {
public:
    static constexpr const char* kTornadoKey = "SinglePlayAquaWaveTornado";
    static constexpr const char* kHitSound = "Single_Hit_Water03";

    void Init(SinglePlaySkillAquaWave* launcher, SinglePlayer* character, const platform::Vector3& at);
    void Update() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;

    std::size_t MobsInRange() const { return moblsInRange.Size(); }

    float destroyTime = 0;
    float ticTime = 0;
    float force = 0.05f;
    float curDestroyTime = 0;
    float curTicTime = 0;
    platform::Handle<SinglePlaySkillAquaWave> singlePlaySkillAquaWave;
    SinglePlayer* owner = nullptr;
    MobContacts moblsInRange;

protected:
    void OnDestroyed() override;

private:
    void Tick();
    void Pull(float dt);
};

}  // namespace tqv
