#include "battle/SinglePlayBox.h"

#include "battle/PlayManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {

// The draw is made when the box is taken, not when it drops.
void SinglePlayBox::ActiveItem() {
    if (!playManager)
        return;
    playManager->RemoveItem(this);
    playManager->GetBox();
}

void SinglePlayBox::ReturnObject() {
    ObjectPoolManager::Instance().Return(PoolName, &gameObject());
}

}  // namespace tqv
