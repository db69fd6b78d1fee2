/*
 * Fills one entry of the buddy list from a table row and hands that same row back on a tap. The
 * slot keeps the row's address, not a copy, so the row must outlive every tap.
 */
#include "screens/buddy/UIBuddySlot.h"

#include "account/PlayerBuddy.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/buddy/BuddyLook.h"

namespace tqv {

void UIBuddySlot::Build(const BuddyData& data, std::function<void(const BuddyData&)> callback) {
    buddyData = &data;
    clickCallback = std::move(callback);
    if (imageGrade)
        imageGrade->spriteName = buddylook::GradeFrame(data.BuddyGradeType);
    if (imageBuddy)
        imageBuddy->spriteName = data.IconImage;
    // A null result means not owned, which both shows the lock cover and picks the level text
    // without a number.
    const PlayerBuddy* owned = buddylook::OwnedBuddy(data.Id);
    if (lockCover)
        lockCover->SetActive(!owned);
    if (textLevel)
        textLevel->text = owned ? LocalizeManager::Instance().GetText("BuddyLevel", owned->Level())
                                : LocalizeManager::Instance().GetText("BuddyLevelNone");
}

void UIBuddySlot::OnClickSlot() {
    if (clickCallback && buddyData)
        clickCallback(*buddyData);
}

}  // namespace tqv
