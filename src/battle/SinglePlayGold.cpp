/*
 * Pays its amount to the unit that takes it, then has the play manager remove it; Init sets type
 * and amount anew for each use.
 */
#include "battle/SinglePlayGold.h"

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {

void SinglePlayGold::Init(const platform::Vector3& pos, GoldType type, int amount) {
    goldType = type;
    goldAmount = amount;
    // Cleared first, so the base Init runs with no indicator.
    itemIndicator = nullptr;
    Item::Init(pos);
    if (goSmall)
        goSmall->SetActive(type == GoldType::Small);
    if (goMedium)
        goMedium->SetActive(type == GoldType::Medium);
    if (goLarge)
        goLarge->SetActive(type == GoldType::Large);
}

void SinglePlayGold::ActiveItem() {
    // Without a target no money is paid, yet the item is still removed.
    if (SinglePlayer* unit = Target())
        unit->AddMoney(goldAmount);
    if (playManager)
        playManager->RemoveItem(this);
}

void SinglePlayGold::ReturnObject() {
    ObjectPoolManager::Instance().Return(PoolName, &gameObject());
}

}  // namespace tqv
