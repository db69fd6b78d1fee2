/*
 * Writes the held direction to the player on each Update, after letting OnUpdate choose a new one
 * when CheckUpdate allows it.
 */
#include "battle/AIBase.h"

#include "battle/SinglePlayer.h"

namespace tqv {

void AIBase::Init(SinglePlayer& player) {
    owner_ = &player;
    OnInit(player);
}

void AIBase::Update(SinglePlayer& player) {
    if (CheckUpdate(player))
        OnUpdate(player);
    player.moveDir = moveDir_;
}

void AIBase::OnLevelUp(SinglePlayer& player) {
    player.AutoSkillSelect();
}

PlayManager* AIBase::Manager() const {
    return owner_ ? owner_->playManager : nullptr;
}

}  // namespace tqv
