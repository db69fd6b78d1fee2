/*
 * Owns the handle to a single pooled aura and drives it from the skill's own step. An aura that
 * ends by any route comes back through RemoveAura, which empties the handle and so lets the next
 * step make another.
 */
#include "skills/player/cooldown/FireAuraLauncher.h"

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/FireAura.h"

namespace tqv {

void FireAuraLauncher::Proc() {
    MakeSkill();
    if (FireAura* aura = aura_.Get())
        aura->Proc();
}

void FireAuraLauncher::MakeSkill() {
    if (aura_.Get())
        return;
    OnMakeAura();
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", auraKey_);
    auto* aura = object ? object->GetComponent<FireAura>() : nullptr;
    if (!aura) {
        Log::Error("FireAuraLauncher: no aura", auraKey_);
        if (object)
            ObjectPoolManager::Instance().Return(auraKey_, object);
        return;
    }
    // Stored before Init, since Init may destroy the aura at once and RemoveAura needs the handle
    // to return it.
    aura_ = platform::Handle<FireAura>(aura);
    aura->Init(this);
    SoundManager::PlayOneShotSFX(sound_, aura->transform().Position(), &aura->transform());
}

void FireAuraLauncher::ClearProc() {
    PlayerSkill::ClearProc();
    if (FireAura* aura = aura_.Get())
        aura->Destroy();
}

FireAura* FireAuraLauncher::Aura() const {
    return aura_.Get();
}

void FireAuraLauncher::RemoveAura() {
    FireAura* aura = aura_.Get();
    // Emptied before the return, so a repeated call finds no aura and returns nothing twice.
    aura_ = nullptr;
    if (aura)
        ObjectPoolManager::Instance().Return(auraKey_, &aura->gameObject());
}

}  // namespace tqv
