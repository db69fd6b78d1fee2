#pragma once
// A cube that a switch shows or hides; a reversed one is hidden until its switch goes on.
#include <string>

#include "platform/GameObject.h"
#include "sandbox/cubes/Cube.h"

namespace tqv {

class HideCube : public Cube {
public:
    bool isReverse = false;

    void Init(const std::string& key, bool isEdit) override {
        Cube::Init(key, isEdit);
        if (!isEdit)
            gameObject().SetActive(!isReverse);
    }
    void SwitchOn() override { gameObject().SetActive(isReverse); }
    void SwitchOff() override { gameObject().SetActive(!isReverse); }
};

}  // namespace tqv
