/*
 * Draws one owned buddy and passes it to the callback on a tap; with a null buddy the pictures
 * stay as they were and taps do nothing.
 */
#include "screens/buddy/UISkinSlot.h"

#include "account/PlayerBuddy.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/buddy/BuddyLook.h"

namespace tqv {

void UISkinSlot::Build(PlayerBuddy* buddy, std::function<void(PlayerBuddy*)> callback) {
    playerBuddy_ = buddy;
    clickCallback = std::move(callback);
    const BuddyData* data = buddy ? buddy->Data() : nullptr;
    if (data && imageGrade)
        imageGrade->spriteName = buddylook::GradeFrame(data->BuddyGradeType);
    if (data && imageBuddy)
        imageBuddy->spriteName = data->IconImage;
    // A freshly built slot starts with neither cover, so the caller marks the worn buddy after
    // Build.
    IsSelect(false);
    IsEquip(false);
}

void UISkinSlot::IsEquip(bool isEquip) {
    if (equipCover)
        equipCover->SetActive(isEquip);
}

void UISkinSlot::IsSelect(bool isSelect) {
    if (selectCover)
        selectCover->SetActive(isSelect);
}

void UISkinSlot::OnClickSlot() {
    if (clickCallback && playerBuddy_)
        clickCallback(playerBuddy_);
}

}  // namespace tqv
