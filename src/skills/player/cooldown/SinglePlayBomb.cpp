#include "skills/player/cooldown/SinglePlayBomb.h"

#include <algorithm>
#include <cmath>

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillBomb.h"

namespace tqv {

platform::Vector3 SinglePlayBomb::ArcCenter(const platform::Vector3& start, const platform::Vector3& end) {
    platform::Vector3 center = (start + end) * 0.5f;
    center.y -= 0.01f * platform::Vector3::Distance(start, end);
    return center;
}

platform::Vector3 SinglePlayBomb::ArcOffset(const platform::Vector3& from, const platform::Vector3& to,
                                            float t) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    if (fromLength < 1e-5f || toLength < 1e-5f)
        return platform::Vector3::Lerp(from, to, t);
    const platform::Vector3 a = from / fromLength;
    const platform::Vector3 b = to / toLength;
    const float cosine = std::clamp(platform::Vector3::Dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const platform::Vector3 direction =
        sine < 1e-5f ? platform::Vector3::Lerp(a, b, t).Normalized()
                     : a * (std::sin((1 - t) * angle) / sine) + b * (std::sin(t * angle) / sine);
    return direction * (fromLength + (toLength - fromLength) * t);
}

void SinglePlayBomb::Init(SinglePlaySkillBomb* launcher, float fuse, const platform::Vector3& start,
                          const platform::Vector3& end) {
    singlePlaySkillBomb = launcher;
    bombDelay = fuse;
    transform().SetPosition(start);
    centerPos = ArcCenter(start, end);
    startPos = start - centerPos;
    endPos = end - centerPos;
    curBombDelay = 0;
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    sphereTrigger = gameObject().GetComponent<platform::SphereCollider>();
    if (!sphereTrigger)
        Log::Error("SinglePlayBomb: no sphere trigger");
    if (bombSpeed * fuse <= 0)
        Log::Error("SinglePlayBomb: no flight time; the bomb lands at once", fuse);
    static const std::string sound = kSound;
    SoundManager::PlayOneShotSFX(sound, transform().Position(), &transform());
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayBomb::Update() {
    if (isDestroy)
        return;
    if (curBombDelay > bombDelay) {
        Explosion();
        return;
    }
    const float flight = bombSpeed * bombDelay;
    const float t = flight > 0 ? std::clamp(curBombDelay / flight, 0.0f, 1.0f) : 1;
    transform().SetPosition(centerPos + ArcOffset(startPos, endPos, t));
    curBombDelay += platform::Time::DeltaTime();
}

void SinglePlayBomb::Explosion() {
    ShowExplosionEffect(explosionEff);
    AttackByDamageAll();
    static const std::string sound = kBlastSound;
    SoundManager::PlayOneShotSFX(sound, transform().Position(), &transform());
    Destroy();
}

void SinglePlayBomb::AttackByDamageAll() {
    if (sphereTrigger && singlePlaySkillBomb)
        HitAllInSphere(*sphereTrigger, singlePlaySkillBomb->Size(), *singlePlaySkillBomb, false);
}

void SinglePlayBomb::OnDestroyed() {
    ObjectPoolManager::Instance().Return(SinglePlaySkillBomb::kBombKey, &gameObject());
}

}  // namespace tqv
