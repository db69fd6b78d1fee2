/*
 * Works the gear screens through the UI driver as a state machine that moves on by a small action
 * each time Step is called. Begin resets the static State, and Step acts on what is visible and
 * sets the next phase. Equipping loops through PickEquip, WaitEquipPopup and AfterEquip until no
 * listed gear is recommended or the limit is reached; then at most one level-up follows, and Leave
 * goes back to main. Step returns Working until the chore is over, so Begin must run before the
 * next round.
 */
#include "screens/gear/GearChore.h"

#include <string>

#include "framework/Log.h"
#include "platform/UiDriver.h"
#include "screens/autoplay/PageBarChoreSteps.h"
#include "screens/autoplay/ScreenEntry.h"

namespace tqv {
namespace {

using platform::UiDriver;

constexpr const char* kPage = "UISinglePlayGearPage";
constexpr const char* kPopup = "UISinglePlayGearPopup";
constexpr const char* kWeaponSlot = "UISinglePlayGearPage/slots_0/SinglePlayEquipGearSlot";
constexpr int kListedSlots = 8;  // the rows the page's gear list keeps
constexpr int kMaxEquips = 6;    // one per gear part
constexpr int kWaitFrames = 60;  // for a screen to appear

enum class Phase { EnterPage, PickEquip, WaitEquipPopup, AfterEquip, WaitLevelupPopup, AfterLevelup, Leave };

struct State {
    Phase phase = Phase::EnterPage;
    ScreenEntry page{pagebar::kGearButton, kPage, kWaitFrames, "GearChore: the gear page did not open"};
    int waited = 0;
    int equips = 0;
};

State& Current() {
    static State state;
    return state;
}

std::string GearSlot(int index) {
    return std::string(kPage) + "/gearScrollRect/SinglePlayGearSlot_" + std::to_string(index);
}

// Returns Working, not Done, so that the next Step still runs Leave and the page is not left open.
ChoreStatus GiveUp(const std::string& why) {
    Log::Print("GearChore: " + why);
    Current().phase = Phase::Leave;
    return ChoreStatus::Working;
}

// Waits for the screen; false once it has not appeared in time.
bool Waiting(const char* screen) {
    // False also when the screen is visible, so the caller has to tell success from a timeout
    // itself. The count is zeroed by PickEquip before a wait phase begins: calls 1 to 60 return
    // true, the 61st false.
    if (UiDriver::IsVisible(screen))
        return false;
    return ++Current().waited <= kWaitFrames;
}

ChoreStatus PickEquip() {
    State& state = Current();
    // The limit ends the loop even if an equip is refused and its recommendation stays on; equips
    // are counted at the tap, not at success.
    if (state.equips < kMaxEquips)
        for (int i = 0; i < kListedSlots; ++i)
            if (UiDriver::IsVisible(GearSlot(i) + "/recommendCover")) {
                if (!UiDriver::Click(GearSlot(i)))
                    return GiveUp("the recommended gear cannot be tapped");
                ++state.equips;
                state.waited = 0;
                state.phase = Phase::WaitEquipPopup;
                return ChoreStatus::Working;
            }
    // Reached only once no equip is left to try, so the weapon looked at is the one worn after the
    // equips.
    if (UiDriver::IsVisible(std::string(kWeaponSlot) + "/canLevelupCover")) {
        if (!UiDriver::Click(kWeaponSlot))
            return GiveUp("the worn weapon cannot be tapped");
        state.waited = 0;
        state.phase = Phase::WaitLevelupPopup;
        return ChoreStatus::Working;
    }
    state.phase = Phase::Leave;
    return ChoreStatus::Working;
}

// A popup the reply left open (a refusal) is closed by its button.
bool ClosePopupIfOpen() {
    if (!UiDriver::IsVisible(kPopup))
        return true;
    return UiDriver::Click(std::string(kPopup) + "/btnClose");
}

}  // namespace

void GearChore::Begin() {
    Current() = State{};
}

ChoreStatus GearChore::Step() {
    State& state = Current();
    switch (state.phase) {
        case Phase::EnterPage: {
            const ScreenEntry::Status entry = state.page.Step();
            // Nothing was opened, so there is no page to leave.
            if (entry == ScreenEntry::Status::NoButton)
                return ChoreStatus::Done;
            if (entry != ScreenEntry::Status::Entering)
                state.phase = entry == ScreenEntry::Status::Shown ? Phase::PickEquip : Phase::Leave;
            return ChoreStatus::Working;
        }
        case Phase::PickEquip:
            return PickEquip();
        case Phase::WaitEquipPopup:
            if (Waiting(kPopup))
                return ChoreStatus::Working;
            // Waiting ends the same way for a shown popup and for a timeout; this check tells them
            // apart.
            if (!UiDriver::IsVisible(std::string(kPopup) + "/btnEquip") ||
                !UiDriver::Click(std::string(kPopup) + "/btnEquip")) {
                ClosePopupIfOpen();
                return GiveUp("the gear popup offered no equip");
            }
            state.phase = Phase::AfterEquip;
            return ChoreStatus::Working;
        case Phase::AfterEquip:
            // A popup still open would cover the list that PickEquip taps next.
            if (!ClosePopupIfOpen())
                return GiveUp("the gear popup cannot be closed");
            state.phase = Phase::PickEquip;
            return ChoreStatus::Working;
        case Phase::WaitLevelupPopup:
            if (Waiting(kPopup))
                return ChoreStatus::Working;
            if (!UiDriver::Click(std::string(kPopup) + "/btnLevelup")) {
                ClosePopupIfOpen();
                return GiveUp("the gear popup offered no level-up");
            }
            state.phase = Phase::AfterLevelup;
            return ChoreStatus::Working;
        case Phase::AfterLevelup:
            // The result is ignored because the chore leaves either way.
            ClosePopupIfOpen();
            state.phase = Phase::Leave;
            return ChoreStatus::Working;
        case Phase::Leave:
            // The main button is pressed only while the gear page shows. A failed press is just
            // logged, so the chore ends regardless.
            if (UiDriver::IsVisible(kPage) && !UiDriver::Click(pagebar::kMainButton))
                Log::Print("GearChore: the page bar's main button cannot be pressed");
            return ChoreStatus::Done;
    }
    return ChoreStatus::Done;
}

}  // namespace tqv
