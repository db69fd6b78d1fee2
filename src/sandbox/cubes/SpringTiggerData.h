#pragma once
// What a spring trigger cube does to a player.

namespace tqv {

struct SpringTiggerData {
    float power = 0;
};

}  // namespace tqv
