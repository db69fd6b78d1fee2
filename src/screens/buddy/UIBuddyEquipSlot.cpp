/*
 * Shows one equipped buddy and hands taps back to the page that built it. Build stores the table
 * row and the callback, then draws the frame, figure and level; PlayAnimation can follow once a
 * figure is loaded. The figure normally loops "idle", and the highlight returns to it by itself
 * through the view's completion callback.
 */
#include "screens/buddy/UIBuddyEquipSlot.h"

#include "account/PlayerBuddy.h"
#include "framework/LocalizeManager.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Skeleton.h"
#include "platform/Text.h"
#include "screens/buddy/BuddyLook.h"

namespace tqv {

void UIBuddyEquipSlot::Build(const BuddyData& data, std::function<void(const BuddyData&)> callback) {
    // The address is kept, not a copy, so the row has to outlive the slot or be replaced by
    // another Build.
    buddyData = &data;
    clickCallback = std::move(callback);
    if (imageGrade)
        imageGrade->spriteName = buddylook::GradeFrame(data.BuddyGradeType);
    SetSkelGraphic();
    if (const PlayerBuddy* owned = buddylook::OwnedBuddy(data.Id); owned && textLevel)
        textLevel->text = LocalizeManager::Instance().GetText("BuddyLevel", owned->Level());
}

void UIBuddyEquipSlot::SetSkelGraphic() {
    // Drops the callback of an earlier highlight first, so it cannot act on the figure of the next
    // buddy.
    if (skeletonGraphic)
        skeletonGraphic->onComplete = nullptr;
    if (buddyData)
        buddylook::ShowFigure(skeletonGraphic, *buddyData);
}

void UIBuddyEquipSlot::PlayAnimation() {
    // Without skeleton data there is nothing to animate, as after a missing asset.
    if (!skeletonGraphic || !skeletonGraphic->Data())
        return;
    // Started as a loop, yet it plays once: the first completion below switches to "idle".
    skeletonGraphic->SetAnimation("etc_1", true);
    skeletonGraphic->onComplete = [live = platform::Handle<platform::SkeletonAnimation>(skeletonGraphic)](
                                      const std::string& animation) {
        platform::SkeletonAnimation* view = live.Get();
        // The callback stays set and also hears "idle" finish; the name test keeps it from
        // restarting "idle" each time round.
        if (!view || animation != "etc_1")
            return;
        view->SetAnimation("idle", true);
    };
}

void UIBuddyEquipSlot::OnClickSlot() {
    if (clickCallback && buddyData)
        clickCallback(*buddyData);
}

}  // namespace tqv
