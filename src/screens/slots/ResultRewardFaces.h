#pragma once
// The template parts of a result reward slot: its gear face and its currency face, 140 wide.
#include "platform/GameObject.h"

namespace tqv {

class ResultRewardSlot;

void AddResultRewardFaces(platform::GameObject& root, ResultRewardSlot& slot);

}  // namespace tqv
