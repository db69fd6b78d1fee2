#pragma once
// One cell of the box draw's ring: a skill picture and the running light over it.
#include <memory>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Sprite;
}  // namespace platform

namespace tqv {

class UISlotMachineSlot : public platform::Component {
public:
    // Set in the template.
    platform::Image* slot = nullptr;
    platform::GameObject* imgSelect = nullptr;

    // The picture set, the light off.
    void Build(const std::shared_ptr<platform::Sprite>& img);
    void Select(bool isSelect);

    bool IsSelected() const;

private:
    std::shared_ptr<platform::Sprite> sprite_;
};

}  // namespace tqv
