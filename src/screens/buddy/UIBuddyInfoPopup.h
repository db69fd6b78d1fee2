#pragma once
// A read-only view of a buddy's table row at level 1: grade, name, attack, description and first
// skill. A caller that sells the buddy adds the buy button after Build.
#include <functional>

#include "account/links/IBuddyInfoPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class UIBuddyInfoPopup : public UIBase, public IBuddyInfoPopup {
public:
    // Set in the template.
    platform::Text* textGrade = nullptr;
    platform::Text* textBuddyName = nullptr;
    platform::Text* textStatType = nullptr;
    platform::Text* textStatValue = nullptr;
    platform::Text* textBuddyDesc = nullptr;
    platform::Text* textSkillName = nullptr;
    platform::Text* textSkillDesc = nullptr;
    platform::GameObject* btnBuy = nullptr;
    platform::Image* imagePrice = nullptr;
    platform::Text* textPrice = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imageBuddy = nullptr;
    platform::Text* textLevel = nullptr;

    // IBuddyInfoPopup
    void Build(const BuddyData& buddyData) override;
    void SetBuy(std::function<void()> buyCallback) override;

    void OnClickBuy();
    void OnClickClose() { Close(); }

    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    std::function<void()> buyCallback;
};

}  // namespace tqv
