/*
 * Lets the base slot fill itself, then sets the clear mark both ways, so a reused slot drops an
 * old mark.
 */
#include "screens/common/UIInGameRewardSlot.h"

#include "platform/GameObject.h"

namespace tqv {

void UIInGameRewardSlot::Build(DataType type, int id, std::int64_t count, bool isChapterReward) {
    UIRewardSlot::Build(type, id, count, isChapterReward);
    if (goClearReward)
        goClearReward->SetActive(isChapterReward);
}

}  // namespace tqv
