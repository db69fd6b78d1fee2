#pragma once
// What a speed trigger cube does to a player.

namespace tqv {

struct SpeedTriggerData {
    float speedRatio = 0;
    float duration = 0;
};

}  // namespace tqv
