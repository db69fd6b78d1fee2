#pragma once
// A switch worked by players: a pressure plate (on while any player stands on it) or, with
// isPressed set on the template, a toggle that flips on every entry. Its state reaches the cubes
// linked to it only through CubeContainer::SwitchOn.
#include <string>
#include <vector>

#include "sandbox/cubes/Cube.h"

namespace tqv {

class SwitchCube : public Cube {
public:
    int switchId = 0;
    bool isPressed = false;
    std::vector<platform::Handle<platform::Collider>> colliders;
    bool isOn = false;

    void Init(const std::string& key, bool isEdit) override;
    void SwitchOn() override;
    void SwitchOff() override;
    void SwitchOnLocal(bool on);
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace tqv
