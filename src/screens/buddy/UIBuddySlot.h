#pragma once
// One buddy of the table in the gear page's buddy list: its grade frame and icon, the lock cover
// while it is not owned, and its owned level ("Lv.-" when not owned). A tap reports its row.
#include <functional>

#include "account/links/IBuddySlot.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class UIBuddySlot : public platform::Component, public IBuddySlot {
public:
    // Set in the template.
    platform::Image* imageGrade = nullptr;
    platform::Image* imageBuddy = nullptr;
    platform::Text* textLevel = nullptr;
    platform::GameObject* lockCover = nullptr;

    void Build(const BuddyData& buddyData, std::function<void(const BuddyData&)> clickCallback) override;
    void OnClickSlot();

private:
    const BuddyData* buddyData = nullptr;
    std::function<void(const BuddyData&)> clickCallback;
};

}  // namespace tqv
