#pragma once
// One sound of a SoundItem: the key to play and the moment that plays it.
#include <string>

#include "platform/Math.h"

namespace platform {
class Transform;
}

namespace tqv {

struct SoundInterface {
    enum class SoundTriggerType {
        OnStart = 0,
        OnEnter = 1,
        OnExit = 2,
        OnClick = 3,
        OnDestroy = 4,
        OnButton = 5,
        OnEnable = 6,
        OnDisable = 7,
    };

    SoundTriggerType Type = SoundTriggerType::OnStart;
    std::string Key;

    // Plays the key once on the UI channel when the type matches.
    void Excute(SoundTriggerType type) const;
    // Plays the key as a positional effect when the type matches.
    void Execute(SoundTriggerType type, platform::Vector3 position, platform::Transform* transform) const;
};

}  // namespace tqv
