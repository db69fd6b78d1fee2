/*
 * Shared helpers for the hazards: finding the character behind a collider, placing a hit effect
 * and scaling warning marks. The hazards call them from their own contact and step methods, and a
 * missing object makes a helper do nothing.
 */
#include "skills/mob/SinglePlayMobHazard.h"

#include "battle/AtkEffectUI.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tqv {

SinglePlayer* SinglePlayMobHazard::TaggedLivingPlayer(platform::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag))
        return nullptr;
    // The tag alone is not enough: the object must also carry the SinglePlayer component, and the
    // character must be alive.
    SinglePlayer* player = CarriedPlayer(other);
    return player && !player->IsDie() ? player : nullptr;
}

SinglePlayer* SinglePlayMobHazard::CarriedPlayer(platform::Collider& other) {
    return other.gameObject().GetComponent<SinglePlayer>();
}

void SinglePlayMobHazard::ShowHitEffect(const Mob* owner) const {
    if (hitEffectKey.empty())
        return;
    // Without an owner or its manager the effect is still requested, with a null canvas.
    platform::Transform* canvas = nullptr;
    if (owner && owner->SinglePlayManager())
        canvas = owner->SinglePlayManager()->effectCanvas;
    platform::GameObject* effect = ObjectPoolManager::Instance().Get("IngameRes", hitEffectKey, canvas);
    if (!effect)
        return;
    auto* ui = effect->GetComponent<AtkEffectUI>();
    // The component is added only when the object lacks one, so a reused effect does not collect
    // duplicates.
    if (!ui)
        ui = effect->AddComponent<AtkEffectUI>();
    ui->Init(hitEffectKey, transform().Position(), kHitEffectSeconds);
}

void SinglePlayMobHazard::GrowDisc(platform::GameObject* mark, const platform::GameObject* range,
                                   float fraction) {
    if (!mark || !range)
        return;
    const platform::Vector3 full = range->transform().LocalScale();
    const platform::Vector3 now = mark->transform().LocalScale();
    // With a range scale of 4 by 4 and a fraction of 0.25 the mark becomes 1 by 1. Its own z is
    // kept.
    mark->transform().SetLocalScale({full.x * fraction, full.y * fraction, now.z});
}

void SinglePlayMobHazard::GrowBar(platform::GameObject* fill, const platform::GameObject* range,
                                  float fraction) {
    if (!fill || !range)
        return;
    const platform::Vector3 now = fill->transform().LocalScale();
    // Only z grows: a range of z 8 at fraction 0.5 gives 4, while the width and height of the fill
    // stay.
    fill->transform().SetLocalScale({now.x, now.y, range->transform().LocalScale().z * fraction});
}

void SinglePlayMobHazard::Show(platform::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace tqv
