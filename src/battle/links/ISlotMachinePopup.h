#pragma once
// The skill box's reel: the winning pictures among random pictures of the reel, then a callback.
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Sprite;
}

namespace tqv {

class ISlotMachinePopup {
public:
    virtual ~ISlotMachinePopup() = default;
    virtual void Build(const std::vector<std::shared_ptr<platform::Sprite>>& winnigSlot,
                       const std::vector<std::shared_ptr<platform::Sprite>>& slot,
                       std::function<void()> callback) = 0;
};

}  // namespace tqv
