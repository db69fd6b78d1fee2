/*
 * Heals its target by HealShare of the stat manager's health, so 500 gives 200, capped at full by
 * AddCurHP; it is removed even without a target.
 */
#include "battle/SinglePlayPotion.h"

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {

void SinglePlayPotion::ActiveItem() {
    if (SinglePlayer* unit = Target())
        unit->AddCurHP(HealShare * StatManager::Instance().Health());
    if (playManager)
        playManager->RemoveItem(this);
}

void SinglePlayPotion::ReturnObject() {
    ObjectPoolManager::Instance().Return(PoolName, &gameObject());
}

}  // namespace tqv
