/*
 * Keeps a goal's triggered flag, which Init clears, and hides the goal's guide only while
 * isHideGuide is set.
 */
#pragma once
// The goal of a map.
#include <string>

#include "sandbox/cubes/Cube.h"

namespace tqv {

class GoalCube : public Cube {
public:
    bool isTriggered = false;
    bool isHideGuide = true;

    void Init(const std::string& key, bool isEdit) override {
        Cube::Init(key, isEdit);
        isTriggered = false;
    }
    void OnTriggerEnter(platform::Collider&) override {}
    void HideGuide() {
        if (isHideGuide)
            HideGuideChild();
    }
};

}  // namespace tqv
