#pragma once
// The hit effect that a beat shot or strike shows where it hits: a pooled screen effect of its key
// under the run's effect canvas, pinned to a world point for half a second.
#include <string>

#include "platform/Math.h"

namespace tqv {

class PlayerSkill;

class BeatHitEffect {
public:
    static constexpr float kSeconds = 0.5f;

    // Nothing for an empty key; the effect goes under no parent without a run.
    static void Show(const std::string& key, const PlayerSkill* launcher, const platform::Vector3& at);
};

}  // namespace tqv
