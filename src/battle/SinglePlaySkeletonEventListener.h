#pragma once
// Turns a unit's attack animation event into its attack: the unit adds this to its skeleton object
// with its attack start as the callback, and the event calls PlayEffect.
#include <functional>

#include "platform/Component.h"

namespace tqv {

class SinglePlaySkeletonEventListener : public platform::Component {
public:
    void SetCallback(std::function<void()> action) { callback = std::move(action); }
    // Runs the callback when one is set.
    void PlayEffect() {
        if (callback)
            callback();
    }

    std::function<void()> callback;
};

}  // namespace tqv
