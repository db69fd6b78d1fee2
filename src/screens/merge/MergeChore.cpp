/*
 * Drives the merge screen as a stage machine: Begin rewinds it, and each Step handles the current
 * stage and reports Working until the stage is Done. ClickThen chooses the next stage by whether
 * the click succeeded, and Showing counts the steps spent waiting; both fall back to BackToMain.
 * The stages share the counter waited, so each click starts it again from 0.
 */
#include "screens/merge/MergeChore.h"

#include <string>

#include "framework/Log.h"
#include "platform/UiDriver.h"
#include "screens/autoplay/PageBarChoreSteps.h"
#include "screens/merge/UISinglePlayGearGradeUpPopup.h"

namespace tqv {
namespace {

constexpr const char* kMergeAll = "UISinglePlayGearGradeUpPopup/btnAllGradeUp";
constexpr const char* kMergeClose = "UISinglePlayGearGradeUpPopup/btnClose";
constexpr const char* kResultClose = "UISinglePlayGearGradeUpResultPopup/btnClose";
constexpr const char* kReturnsClose = "UISinglePlayGearLevelDownResult/btnClose";

}  // namespace

void MergeChore::Begin() {
    stage = Stage::EnterGearPage;
    gearPage.Begin();
    waited = 0;
    closedResult = false;
}

ChoreStatus MergeChore::Step() {
    using platform::UiDriver;
    switch (stage) {
        case Stage::EnterGearPage:
            switch (gearPage.Step()) {
                case ScreenEntry::Status::Entering:
                    break;
                case ScreenEntry::Status::NoButton:
                    // Ends the chore in this same step, without passing through BackToMain as
                    // NotShown does.
                    stage = Stage::Done;
                    break;
                case ScreenEntry::Status::NotShown:
                    stage = Stage::BackToMain;
                    break;
                case ScreenEntry::Status::Shown:
                    ClickThen(kMergeButton, Stage::MergeAll);
                    break;
            }
            break;
        case Stage::MergeAll:
            if (!Showing(kMergeAll))
                break;
            if (UISinglePlayGearGradeUpPopup::CanMergeAll())
                ClickThen(kMergeAll, Stage::CloseResults);
            else
                stage = Stage::CloseMerge;
            break;
        case Stage::CloseResults:
            // The reply is in when the chore steps again; the list of what came back follows the result.
            if (UiDriver::IsVisible(kReturnsClose)) {
                // Naming CloseResults as its own next stage makes the following step look again
                // for whichever popup is still open.
                ClickThen(kReturnsClose, Stage::CloseResults);
                closedResult = true;
            } else if (UiDriver::IsVisible(kResultClose)) {
                ClickThen(kResultClose, Stage::CloseResults);
                closedResult = true;
            } else if (closedResult || ++waited > kPatienceFrames) {
                // Reached while neither popup is visible: at once if one was already closed,
                // otherwise on the 31st such step, since ++waited > 30 first holds at 31.
                stage = Stage::CloseMerge;
            }
            break;
        case Stage::CloseMerge:
            ClickThen(kMergeClose, Stage::BackToMain);
            break;
        case Stage::BackToMain:
            // Set before returning, so a further Step reports Done instead of leaving the page
            // twice.
            stage = Stage::Done;
            return pagebar::BackToMain();
        case Stage::Done:
            break;
    }
    return stage == Stage::Done ? ChoreStatus::Done : ChoreStatus::Working;
}

void MergeChore::ClickThen(const char* path, Stage next) {
    waited = 0;
    stage = platform::UiDriver::Click(path) ? next : Stage::BackToMain;
}

bool MergeChore::Showing(const char* path) {
    if (platform::UiDriver::IsVisible(path)) {
        waited = 0;
        return true;
    }
    if (++waited > kPatienceFrames) {
        Log::Print("autoplay merge: '" + std::string(path) + "' did not show");
        stage = Stage::BackToMain;
    }
    return false;
}

}  // namespace tqv
