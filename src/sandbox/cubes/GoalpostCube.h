#pragma once
// A goalpost of a ball game, owned by a team.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class GoalpostCube : public Cube {
public:
    int teamNum = 0;

    // What a goal does is the game mode's; the own handler keeps it out of the overlap list.
    void OnTriggerEnter(platform::Collider&) override {}
};

}  // namespace tqv
