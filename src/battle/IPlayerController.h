#pragma once
// What drives a player unit: the move direction each frame and how a level-up's skill is chosen.
#include "platform/Math.h"

namespace tqv {

class SinglePlayer;

class IPlayerController {
public:
    virtual ~IPlayerController() = default;
    virtual platform::Vector3 GetMoveDir(SinglePlayer& player) = 0;
    virtual void OnLevelUp(SinglePlayer& player) = 0;
};

}  // namespace tqv
