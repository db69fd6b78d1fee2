/*
 * Unlocks and equips buddies by moving through phases, one Step at a time: enter the gear page,
 * pick a buddy, open its popup, press unlock or equip, wait until the player's data shows the
 * change, and pick again. At most one unlock and one equip are tried per visit, which ends the
 * loop. Once the gear page has been asked for, a wait that runs out or a slot or action that
 * cannot be pressed leads to Finish, which closes the popups and returns to the main page.
 */
#include "screens/buddy/BuddyChore.h"

#include <string>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/UiDriver.h"
#include "screens/autoplay/PageBarChoreSteps.h"
#include "screens/autoplay/ScreenEntry.h"
#include "screens/buddy/BuddyLook.h"

namespace tqv {
namespace {

using platform::UiDriver;

enum class Phase { EnterGear, Pick, WaitPopup, Act, WaitReply, Finish };
enum class Action { None, Unlock, Equip };

struct State {
    Phase phase = Phase::EnterGear;
    ScreenEntry gearPage{pagebar::kGearButton, "UISinglePlayGearPage", BuddyChore::kWaitFrames,
                         "autoplay buddy: gave up waiting for the gear page"};
    Action action = Action::None;
    int buddyDataId = 0;
    int frames = 0;
    // These two record that the action was tried in this visit, not that it succeeded.
    bool unlocked = false;
    bool equipped = false;
};

State& Current() {
    static State state;
    return state;
}

bool IsEquipped(std::int64_t buddyId) {
    for (const PlayerBuddy* buddy : MyPlayer::Instance().Buddy()->Equips())
        if (buddy && buddy->Id() == buddyId)
            return true;
    return false;
}

// The next buddy to act on, with its index in the table; none when nothing is to be done.
Action Choose(const State& state, int& dataId, int& index) {
    const DataManager* tables = DataManager::Instance();
    if (!tables || !MyPlayer::IsReady())
        return Action::None;
    const MyPlayerBuddyComponent& buddies = *MyPlayer::Instance().Buddy();
    const auto rows = tables->Buddy().All();
    // The first affordable row in table order wins, and an amount equal to the price is enough.
    // Once an unlock has been tried, the loop is skipped entirely.
    for (int i = 0; !state.unlocked && i < static_cast<int>(rows.size()); ++i) {
        const BuddyData& row = rows[i];
        if (!buddies.GetByDataId(row.Id) && row.UnlockType == BuddyUnlockType::Diamond &&
            buddylook::OwnedAmount(CurrencyType::Diamond) >= row.UnlockValue) {
            dataId = row.Id;
            index = i;
            return Action::Unlock;
        }
    }
    // A negative equip index rules out equipping, as does an equip already tried in this visit.
    if (state.equipped || buddies.GetEquipIndex() < 0)
        return Action::None;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const PlayerBuddy* owned = buddies.GetByDataId(rows[i].Id);
        // Takes the first owned buddy in table order that is not yet equipped, which may be one
        // unlocked a moment ago.
        if (owned && !IsEquipped(owned->Id())) {
            dataId = rows[i].Id;
            index = i;
            return Action::Equip;
        }
    }
    return Action::None;
}

// Judges success by the player's data and not by what the screens show: an unlock has worked once
// the buddy is owned, an equip once the buddy is among the equipped ones.
bool ReplyApplied(const State& state) {
    const PlayerBuddy* owned = buddylook::OwnedBuddy(state.buddyDataId);
    if (state.action == Action::Unlock)
        return owned != nullptr;
    return owned && IsEquipped(owned->Id());
}

// Counts a waiting frame; true once the wait is over.
bool WaitedTooLong(State& state, const char* what) {
    // Lets kWaitFrames waiting frames pass and gives up on the one after them.
    if (++state.frames <= BuddyChore::kWaitFrames)
        return false;
    Log::Print(std::string("autoplay buddy: gave up waiting for ") + what);
    return true;
}

// The frame count restarts with each phase, so every wait has its full budget.
void Enter(State& state, Phase phase) {
    state.phase = phase;
    state.frames = 0;
}

}  // namespace

AutoPlayChore BuddyChore::Make() {
    return {kOrder, "buddy", &BuddyChore::Begin, &BuddyChore::Step};
}

void BuddyChore::Begin() {
    // A fresh State also replaces the gear page entry, so its press and wait start over without a
    // separate Begin.
    Current() = {};
}

ChoreStatus BuddyChore::Step() {
    State& state = Current();
    switch (state.phase) {
        case Phase::EnterGear:
            switch (state.gearPage.Step()) {
                case ScreenEntry::Status::Entering:
                    break;
                case ScreenEntry::Status::NoButton:
                    // Nothing was opened, so there is nothing for Finish to close.
                    return ChoreStatus::Done;
                case ScreenEntry::Status::NotShown:
                    Enter(state, Phase::Finish);
                    break;
                case ScreenEntry::Status::Shown:
                    Enter(state,
                          UiDriver::Click("UISinglePlayGearPage/btnBuddyTab") ? Phase::Pick : Phase::Finish);
                    break;
            }
            return ChoreStatus::Working;
        case Phase::Pick: {
            int index = -1;
            state.action = Choose(state, state.buddyDataId, index);
            // The slot's name carries the row index, not the buddy's id: the row at index 3 is
            // pressed as "UIBuddySlot_3". When nothing is left to do, no slot is pressed and the
            // chore finishes.
            const bool opened = state.action != Action::None &&
                                UiDriver::Click("UISinglePlayGearPage/UIBuddySlot_" + std::to_string(index));
            Enter(state, opened ? Phase::WaitPopup : Phase::Finish);
            return ChoreStatus::Working;
        }
        case Phase::WaitPopup:
            if (UiDriver::IsVisible("UIBuddyPopup"))
                Enter(state, Phase::Act);
            else if (WaitedTooLong(state, "the buddy popup"))
                Enter(state, Phase::Finish);
            return ChoreStatus::Working;
        case Phase::Act: {
            // The attempt is recorded before the press, so an action whose press or reply fails is
            // not chosen again in this visit.
            const bool unlock = state.action == Action::Unlock;
            (unlock ? state.unlocked : state.equipped) = true;
            const bool sent = UiDriver::Click(unlock ? "UIBuddyPopup/btnUnlock" : "UIBuddyPopup/btnEquip");
            Enter(state, sent ? Phase::WaitReply : Phase::Finish);
            return ChoreStatus::Working;
        }
        case Phase::WaitReply:
            // This popup is closed whenever it is seen during the wait, whether or not the data
            // has changed yet.
            if (UiDriver::IsVisible("UIBuddyGetPopup"))
                UiDriver::Click("UIBuddyGetPopup/btnClose");
            if (ReplyApplied(state)) {
                if (UiDriver::IsVisible("UIBuddyPopup"))
                    UiDriver::Click("UIBuddyPopup/btnClose");
                // Picks again, since an unlock may have made an equip possible. A full visit goes
                // unlock, equip, then no action and Finish.
                Enter(state, Phase::Pick);
            } else if (WaitedTooLong(state, "the buddy reply")) {
                Enter(state, Phase::Finish);
            }
            return ChoreStatus::Working;
        case Phase::Finish:
            // A phase that gave up may have left either popup open, so each is checked before its
            // close button is pressed.
            if (UiDriver::IsVisible("UIBuddyGetPopup"))
                UiDriver::Click("UIBuddyGetPopup/btnClose");
            if (UiDriver::IsVisible("UIBuddyPopup"))
                UiDriver::Click("UIBuddyPopup/btnClose");
            if (UiDriver::IsVisible(pagebar::kMainButton))
                UiDriver::Click(pagebar::kMainButton);
            return ChoreStatus::Done;
    }
    // Every phase above returns by itself; this covers a value outside the enumeration.
    return ChoreStatus::Done;
}

}  // namespace tqv
