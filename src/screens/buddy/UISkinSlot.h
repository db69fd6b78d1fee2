#pragma once
// One owned buddy in the skin popup: grade frame and icon, the select cover of the picked one and
// the equip cover of the worn one. A tap reports the buddy.
#include <functional>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace tqv {

class PlayerBuddy;

class UISkinSlot : public platform::Component {
public:
    // Set in the template.
    platform::Image* imageGrade = nullptr;
    platform::Image* imageBuddy = nullptr;
    platform::GameObject* selectCover = nullptr;
    platform::GameObject* equipCover = nullptr;

    // Both covers off.
    void Build(PlayerBuddy* playerBuddy, std::function<void(PlayerBuddy*)> clickCallback);
    void IsEquip(bool isEquip);
    void IsSelect(bool isSelect);
    void OnClickSlot();

    PlayerBuddy* playerBuddy() const { return playerBuddy_; }

private:
    PlayerBuddy* playerBuddy_ = nullptr;
    std::function<void(PlayerBuddy*)> clickCallback;
};

}  // namespace tqv
