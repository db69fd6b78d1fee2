/*
 * Passes its target to the play manager to pull the orbs, then leaves the field; without a play
 * manager it does nothing.
 */
#include "battle/SinglePlayMagnet.h"

#include "battle/PlayManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {

void SinglePlayMagnet::ActiveItem() {
    if (!playManager)
        return;
    playManager->MagnetAllExps(Target());
    playManager->RemoveItem(this);
}

void SinglePlayMagnet::ReturnObject() {
    ObjectPoolManager::Instance().Return(PoolName, &gameObject());
}

}  // namespace tqv
