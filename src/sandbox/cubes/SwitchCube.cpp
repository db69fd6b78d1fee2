/*
 * Keeps the on state from player contacts: a plate lists the colliders on it and goes off with the
 * last, while a toggle ignores exits.
 */
#include "sandbox/cubes/SwitchCube.h"

#include <algorithm>

#include "framework/TagKey.h"
#include "platform/GameObject.h"

namespace tqv {

void SwitchCube::Init(const std::string& key, bool isEdit) {
    Cube::Init(key, isEdit);
    isOn = false;
}

void SwitchCube::SwitchOn() {
    Cube::SwitchOn();
    isOn = true;
}

void SwitchCube::SwitchOff() {
    Cube::SwitchOff();
    SwitchOnLocal(false);
}

void SwitchCube::SwitchOnLocal(bool on) {
    if (on == isOn)
        return;
    // Empty handles go first, or a collider destroyed while on the plate would hold it on.
    std::erase_if(colliders, [](const auto& c) { return !c; });
    // A plate refuses to go off while a collider remains: of two players, the first to leave
    // changes nothing.
    if (isPressed || on || colliders.empty())
        isOn = on;
}

void SwitchCube::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag(TagKey::Player))
        return;
    if (isPressed) {
        SwitchOnLocal(!isOn);
        return;
    }
    colliders.push_back(platform::MakeHandle(&other));
    isOn = true;
}

void SwitchCube::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject().CompareTag(TagKey::Player) || isPressed)
        return;
    const auto handle = platform::MakeHandle(&other);
    if (auto found = std::find(colliders.begin(), colliders.end(), handle); found != colliders.end())
        colliders.erase(found);
    if (isOn)
        SwitchOnLocal(false);
}

}  // namespace tqv
