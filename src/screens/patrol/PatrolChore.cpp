/*
 * Runs as a two-phase machine: Collect waits for the patrol popup and clicks its collect button,
 * and Result closes what came of it one step later. The phase and the popup entry are static, so
 * Begin must reset both before each visit.
 */
#include "screens/patrol/PatrolChore.h"

#include "framework/Log.h"
#include "platform/UiDriver.h"

namespace tqv {
namespace {

using platform::UiDriver;

ChoreStatus ClosePopup() {
    if (UiDriver::IsVisible("UIPatrolPopup"))
        UiDriver::Click("UIPatrolPopup/btnClose");
    return ChoreStatus::Done;
}

}  // namespace

PatrolChore::Phase PatrolChore::phase = PatrolChore::Phase::Collect;
ScreenEntry PatrolChore::popup{"UISinglePlayLobby/btnPatrol", "UIPatrolPopup", 0,
                               "autoplay: the patrol popup did not open"};

AutoPlayChore PatrolChore::Make() {
    return {kOrder, "patrol", &PatrolChore::Begin, &PatrolChore::Step};
}

void PatrolChore::Begin() {
    phase = Phase::Collect;
    popup.Begin();
}

ChoreStatus PatrolChore::Step() {
    switch (phase) {
        case Phase::Collect:
            return Collect();
        case Phase::Result:
            return Result();
    }
    return ChoreStatus::Done;
}

ChoreStatus PatrolChore::Collect() {
    if (const ScreenEntry::Status entry = popup.Step(); entry != ScreenEntry::Status::Shown)
        return entry == ScreenEntry::Status::Entering ? ChoreStatus::Working : ChoreStatus::Done;
    // No visible button, or a failed click, counts as nothing to collect and ends the visit.
    if (!UiDriver::IsVisible("UIPatrolPopup/btnGet") || !UiDriver::Click("UIPatrolPopup/btnGet"))
        return ClosePopup();
    // The result is looked for on the next step, which gives its popup time to open.
    phase = Phase::Result;
    return ChoreStatus::Working;
}

ChoreStatus PatrolChore::Result() {
    if (UiDriver::IsVisible("UIPatrolResultPopup"))
        UiDriver::Click("UIPatrolResultPopup/btnClose");
    else
        Log::Print("autoplay: the patrol result did not open");
    // The patrol popup is closed whether or not the result appeared.
    return ClosePopup();
}

}  // namespace tqv
