/*
 * Announces a newly obtained buddy and, on closing, may hand the player on to the lobby's
 * tutorial. Build turns the table id into a row and draws from the row alone, so it does not
 * depend on the account already holding the buddy. OnClose is where the account is consulted.
 */
#include "screens/buddy/UIBuddyGetPopup.h"

#include <string>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayLobby.h"
#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/buddy/BuddyLook.h"

namespace tqv {

void UIBuddyGetPopup::Build(int buddyDataId) {
    const DataManager* tables = DataManager::Instance();
    // Missing tables and an unknown id both end as null, so both are logged and leave the widgets
    // untouched.
    const BuddyData* data = tables ? tables->Buddy().GetByDataId(buddyDataId) : nullptr;
    if (!data) {
        Log::Error("BuddyData " + std::to_string(buddyDataId) + " IS NOT IN THE TABLE");
        return;
    }
    if (textGrade)
        textGrade->text = buddylook::GradeName(data->BuddyGradeType);
    if (textName)
        textName->text = LocalizeManager::Instance().GetText(data->DisplayName);
    if (imageGrade)
        imageGrade->spriteName = buddylook::GradeFrame(data->BuddyGradeType);
    buddylook::ShowFigure(skeletonGraphic, *data);
}

// The frame's own OnClose does nothing and is left out.
void UIBuddyGetPopup::OnClose() {
    // IsReady is tested first because the tutorial flag is read from the account; without one, or
    // with the tutorial done, closing has no further effect.
    if (!MyPlayer::IsReady() || MyPlayer::Instance().PlayerFlag()->CheckTutorial(TutorialType::BuddyEquip))
        return;
    // The lobby is reached through its link and may be absent, in which case no tutorial starts.
    if (ISinglePlayLobby* lobby = ScreenLinks::Get<ISinglePlayLobby>())
        lobby->StartTutorial();
}

}  // namespace tqv
