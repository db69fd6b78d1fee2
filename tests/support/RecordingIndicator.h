#pragma once
// A stand-in for the screens' screen-edge marker of a pickup or boss: it keeps what it was pointed at.
#include <memory>

#include "battle/links/IItemIndicator.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"

namespace tqv::test {

class RecordingIndicator : public platform::Component, public IItemIndicator {
public:
    void Init(platform::Transform* canvasIn, platform::Transform* targetIn,
              std::shared_ptr<platform::Sprite>) override {
        canvas = canvasIn;
        target = targetIn;
    }
    platform::Transform* canvas = nullptr;
    platform::Transform* target = nullptr;
};

}  // namespace tqv::test
