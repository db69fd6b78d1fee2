#pragma once
// Plays the sounds listed on a screen element or object at the moments they name: start, enable,
// disable, destroy, pointer enter / exit / click (called by the UI pointer), and button clicks.
// Nothing plays while no sound manager exists, so tearing a scene down never creates one.
#include <vector>

#include "framework/SoundInterface.h"
#include "platform/Component.h"
#include "platform/UiPointerHandler.h"

namespace tqv {

class SoundItem : public platform::Component, public platform::UiPointerHandler {
public:
    std::vector<SoundInterface> Sound;
    bool OnListener = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

    // Every entry of the type on the UI channel (button clicks).
    void ExcuteSound(SoundInterface::SoundTriggerType type);
    // Every entry of the type as a positional effect at the item, following it.
    void ExcuteSound(SoundInterface::SoundTriggerType type, platform::Vector3 position);

private:
    void PlayAtItem(SoundInterface::SoundTriggerType type);
};

}  // namespace tqv
