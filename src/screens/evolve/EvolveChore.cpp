/*
 * Drives autoplay's evolve visit as a two-phase state machine held in static fields. Begin resets
 * the phase and the page entry. Step then runs Enter until the page shows, and Enter makes one
 * buying attempt and moves on to Leave, where the page bar's return step decides when the chore is
 * done. Rows and buttons are found by object name.
 */
#include "screens/evolve/EvolveChore.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Transform.h"
#include "platform/UiDriver.h"
#include "screens/autoplay/PageBarChoreSteps.h"

namespace tqv {
namespace {

constexpr const char* kPage = "UISinglePlayEvolvePage";
constexpr const char* kUnlock = "UISinglePlayEvolvePage/SinglePlayEvolveTooltip/btnUnlock";

bool Visible(const platform::GameObject& row, const char* child) {
    const platform::Transform* found = row.transform().Find(child);
    return found && found->gameObject().ActiveInHierarchy();
}

// Scrolls the list page by page until a row shows a red dot and taps that step; false when none does.
bool TapBuyableStep() {
    platform::GameObject* list = platform::UiDriver::Find(std::string(kPage) + "/ls");
    auto* scroll = list ? list->GetComponent<platform::ScrollList>() : nullptr;
    if (!scroll)
        return false;
    // Each outer turn starts the list one row further on. The inner walk goes from the first
    // visible row to the first index without a row object, so only rows the list holds are tested.
    for (int first = 0; first < scroll->Count(); ++first) {
        scroll->ScrollTo(first);
        for (int index = scroll->FirstVisible(); index < scroll->Count(); ++index) {
            platform::GameObject* row = scroll->RowFor(index);
            if (!row)
                break;
            const std::string path = std::string(kPage) + "/" + row->Name();
            if (Visible(*row, "goRedDotNormal"))
                return platform::UiDriver::Click(path + "/btnNormal");
            if (Visible(*row, "goRedDotAdd"))
                return platform::UiDriver::Click(path + "/btnAdd");
        }
    }
    return false;
}

}  // namespace

EvolveChore::Phase EvolveChore::phase = EvolveChore::Phase::Enter;
ScreenEntry EvolveChore::page{"UISinglePlayLobbyButtons/btnEvolve", kPage, 0,
                              "autoplay: the evolve page did not open"};

AutoPlayChore EvolveChore::Make() {
    return {kOrder, "evolve", &EvolveChore::Begin, &EvolveChore::Step};
}

void EvolveChore::Begin() {
    phase = Phase::Enter;
    page.Begin();
}

ChoreStatus EvolveChore::Step() {
    switch (phase) {
        case Phase::Enter:
            return Enter();
        case Phase::Leave:
            return pagebar::BackToMain();
    }
    return ChoreStatus::Done;
}

ChoreStatus EvolveChore::Enter() {
    // Entering keeps the chore working; a result other than Shown or Entering ends it without the
    // Leave phase.
    if (const ScreenEntry::Status entry = page.Step(); entry != ScreenEntry::Status::Shown)
        return entry == ScreenEntry::Status::Entering ? ChoreStatus::Working : ChoreStatus::Done;
    // The tooltip shows its unlock button only for the next step with its level reached. Leave
    // follows whether or not something was bought, so a visit buys at most one step.
    if (TapBuyableStep() && platform::UiDriver::IsVisible(kUnlock))
        platform::UiDriver::Click(kUnlock);
    phase = Phase::Leave;
    return ChoreStatus::Working;
}

}  // namespace tqv
