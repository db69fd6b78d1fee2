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

PatrolChore::Phase PatrolChore::phase = PatrolChore::Phase::Open;

AutoPlayChore PatrolChore::Make() {
    return {kOrder, "patrol", [] { phase = Phase::Open; }, &PatrolChore::Step};
}

ChoreStatus PatrolChore::Step() {
    switch (phase) {
        case Phase::Open:
            if (!UiDriver::Click("UISinglePlayLobby/btnPatrol"))
                return ChoreStatus::Done;
            phase = Phase::Collect;
            return ChoreStatus::Working;
        case Phase::Collect:
            return Collect();
        case Phase::Result:
            return Result();
    }
    return ChoreStatus::Done;
}

ChoreStatus PatrolChore::Collect() {
    if (!UiDriver::IsVisible("UIPatrolPopup")) {
        Log::Print("autoplay: the patrol popup did not open");
        return ChoreStatus::Done;
    }
    if (!UiDriver::IsVisible("UIPatrolPopup/btnGet") || !UiDriver::Click("UIPatrolPopup/btnGet"))
        return ClosePopup();
    phase = Phase::Result;
    return ChoreStatus::Working;
}

ChoreStatus PatrolChore::Result() {
    if (UiDriver::IsVisible("UIPatrolResultPopup"))
        UiDriver::Click("UIPatrolResultPopup/btnClose");
    else
        Log::Print("autoplay: the patrol result did not open");
    return ClosePopup();
}

}  // namespace tqv
