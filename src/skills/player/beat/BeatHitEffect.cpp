/*
 * Fetches a pooled effect by key and starts its timed display at the hit point.
 */
#include "skills/player/beat/BeatHitEffect.h"

#include "battle/AtkEffectUI.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {

void BeatHitEffect::Show(const std::string& key, const PlayerSkill* launcher, const platform::Vector3& at) {
    if (key.empty())
        return;
    // Stays null if any link from launcher to play manager is missing.
    platform::Transform* canvas = nullptr;
    if (launcher && launcher->owner && launcher->owner->playManager)
        canvas = launcher->owner->playManager->effectCanvas;
    platform::GameObject* effect = ObjectPoolManager::Instance().Get("IngameRes", key, canvas);
    if (!effect)
        return;
    auto* ui = effect->GetComponent<AtkEffectUI>();
    // Covers templates built without the component; a reused object already has it from its
    // earlier use.
    if (!ui)
        ui = effect->AddComponent<AtkEffectUI>();
    ui->Init(key, at, kSeconds);
}

}  // namespace tqv
