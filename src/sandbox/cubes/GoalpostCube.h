#pragma once
// A goalpost of a ball game, owned by a team.
#include "framework/TagKey.h"
#include "platform/GameObject.h"
#include "sandbox/cubes/Cube.h"

namespace tqv {

class GoalpostCube : public Cube {
public:
    int teamNum = 0;

    // Recognises the ball and does nothing further.
    void OnTriggerEnter(platform::Collider& other) override {
        if (!other.gameObject().CompareTag(TagKey::Ball))
            return;
    }
};

}  // namespace tqv
