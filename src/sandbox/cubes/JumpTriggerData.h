#pragma once
// What a jump trigger cube does to a player.

namespace tqv {

struct JumpTriggerData {
    float jumpPower = 0;
};

}  // namespace tqv
