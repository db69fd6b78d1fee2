#pragma once
// The "O" answer field of a quiz floor.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class OCube : public Cube {
public:
    // What a player's answer does is the game mode's; the own handlers keep it out of the overlap list.
    void OnTriggerEnter(platform::Collider&) override {}
    void OnTriggerExit(platform::Collider&) override {}
};

}  // namespace tqv
