/*
 * Tracks one gold box from placement to breaking; removed_ lets Remove act once per Init.
 */
#include "battle/SinglePlayGoldBox.h"

#include "battle/PlayManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {

void SinglePlayGoldBox::Init(float time, const platform::Vector3& pos) {
    makeTime = time;
    removed_ = false;
    transform().SetPosition(pos);
}

void SinglePlayGoldBox::Remove() {
    if (removed_)
        return;
    // Set before the play manager is called, so a nested Remove stops at the check above.
    removed_ = true;
    if (playManager)
        playManager->RemoveGoldBox(this);
    ObjectPoolManager::Instance().Return(PoolName, &gameObject());
}

}  // namespace tqv
