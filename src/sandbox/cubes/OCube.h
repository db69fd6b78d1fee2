#pragma once
// The "O" answer field of a quiz floor.
#include "framework/TagKey.h"
#include "platform/GameObject.h"
#include "sandbox/cubes/Cube.h"

namespace tqv {

class OCube : public Cube {
public:
    // Recognise the player and do nothing further.
    void OnTriggerEnter(platform::Collider& other) override { IsPlayer(other); }
    void OnTriggerExit(platform::Collider& other) override { IsPlayer(other); }

private:
    static bool IsPlayer(const platform::Collider& other) {
        return other.gameObject().CompareTag(TagKey::Player);
    }
};

}  // namespace tqv
