#pragma once
// An equipped buddy on the gear page: grade frame, animated figure and owned level. The page plays
// the highlight on the slots of buddies just equipped; a tap reports the buddy's row.
#include <functional>

#include "account/links/IBuddyEquipSlot.h"
#include "platform/Component.h"

namespace platform {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace tqv {

class UIBuddyEquipSlot : public platform::Component, public IBuddyEquipSlot {
public:
    // Set in the template.
    platform::Image* imageGrade = nullptr;
    platform::SkeletonAnimation* skeletonGraphic = nullptr;
    platform::Text* textLevel = nullptr;

    // The level text is left as it was when the buddy is not owned.
    void Build(const BuddyData& buddyData, std::function<void(const BuddyData&)> clickCallback) override;
    void PlayAnimation() override;
    const BuddyData* GetBuddyData() const override { return buddyData; }
    void SetSkelGraphic();
    void OnClickSlot();

private:
    const BuddyData* buddyData = nullptr;
    std::function<void(const BuddyData&)> clickCallback;
};

}  // namespace tqv
