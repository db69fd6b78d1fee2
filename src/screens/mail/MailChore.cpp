/*
 * Drives the mail screens through UiDriver as a state machine: each call of the chore's step runs
 * one case of Advance and reports whether there is more to do. The path is the mailbox, then the
 * row, claim button and claim wait of each untried rewardable mail, then closing. The steps share
 * one State, which begin resets. Once the mailbox is open, a failed click or a wait that runs out
 * ends the run early, with the mail popups closed and Done reported.
 */
#include "screens/mail/MailChore.h"

#include <memory>
#include <set>
#include <string>

#include "account/MyPlayer.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/UiDriver.h"
#include "screens/autoplay/ScreenEntry.h"
#include "screens/mail/UIMailPopup.h"

namespace tqv {
namespace {

using platform::UiDriver;

constexpr const char* kMailButton = "UISinglePlayLobby/btnMail";
constexpr const char* kList = "UIMailPopup";
constexpr const char* kDetail = "UIMailDetailPopup";
// The reward result popup that a claim's reply opens.
constexpr const char* kResult = "UISinglePlayQuestAchievementResultPopup";

enum class Step { EnterList, NextMail, WaitDetail, WaitClaim, CloseList };

struct State {
    Step step = Step::EnterList;
    ScreenEntry list{kMailButton, kList, MailChore::kWaitFrames, "autoplay mail: the mailbox did not open"};
    // Calls spent in the current waiting step; set to 0 on the way into WaitDetail and WaitClaim,
    // so each gets the full allowance.
    int waited = 0;
    std::int64_t mailId = 0;
    std::set<std::int64_t> tried;  // a mail whose claim changed nothing is not tried again
};

// The index in the list of the first rewardable mail not tried yet; -1 when none is left.
int NextRewardable(State& state) {
    const MyPlayerMailComponent* mail = MyPlayer::IsReady() ? MyPlayer::Instance().Mail() : nullptr;
    if (!mail)
        return -1;
    const auto& mails = mail->Values();
    for (int i = 0; i < static_cast<int>(mails.size()); ++i) {
        if (mails[i]->IsRewardable() && !state.tried.contains(mails[i]->Id())) {
            state.mailId = mails[i]->Id();
            // Noted when picked, not when claimed, so each mail gets one attempt per run. With
            // rewardable mails at indices 1 and 4 of an unchanged store, successive calls return
            // 1, 4 and -1.
            state.tried.insert(state.mailId);
            return i;
        }
    }
    return -1;
}

bool Waited(State& state) {
    // With kWaitFrames at 120, calls 1 to 120 return false and call 121 returns true.
    return ++state.waited > MailChore::kWaitFrames;
}

ChoreStatus CloseAll(State& state) {
    if (UiDriver::IsVisible(std::string(kDetail) + "/btnClose"))
        UiDriver::Click(std::string(kDetail) + "/btnClose");
    if (UiDriver::IsVisible(std::string(kList) + "/btnClose"))
        UiDriver::Click(std::string(kList) + "/btnClose");
    state.step = Step::EnterList;
    state.list.Begin();
    return ChoreStatus::Done;
}

ChoreStatus GiveUp(State& state, const std::string& why) {
    Log::Print("autoplay mail: " + why);
    return CloseAll(state);
}

ChoreStatus Advance(State& state) {
    switch (state.step) {
        case Step::EnterList: {
            const ScreenEntry::Status entry = state.list.Step();
            if (entry == ScreenEntry::Status::NoButton)
                return ChoreStatus::Done;
            if (entry == ScreenEntry::Status::NotShown)
                return CloseAll(state);
            if (entry == ScreenEntry::Status::Shown)
                state.step = Step::NextMail;
            return ChoreStatus::Working;
        }
        case Step::NextMail: {
            // The last claim comes back through here too, so its result popup is closed before the
            // chore moves on to CloseList; CloseAll does not look for that popup.
            if (UiDriver::IsVisible(std::string(kResult) + "/btnClose"))
                UiDriver::Click(std::string(kResult) + "/btnClose");
            const int index = NextRewardable(state);
            if (index < 0) {
                state.step = Step::CloseList;
                return ChoreStatus::Working;
            }
            // Scrolled to, as a player would, so that the mail's row exists.
            if (platform::GameObject* list = UiDriver::Find(std::string(kList) + "/mailSlotScroll"))
                if (auto* scroll = list->GetComponent<platform::ScrollList>())
                    scroll->ScrollTo(index);
            // The path follows the names UIMailPopup::ProvideData gives its rows: index 3 is
            // "UIMailPopup/UIMailSlot_3". The index fits as long as the popup's copy of the mails
            // matches the store.
            const std::string row =
                std::string(kList) + "/" + UIMailPopup::kSlotName + "_" + std::to_string(index);
            if (!UiDriver::Click(row))
                return GiveUp(state, "cannot open the mail at " + row);
            state.step = Step::WaitDetail;
            state.waited = 0;
            return ChoreStatus::Working;
        }
        case Step::WaitDetail:
            if (UiDriver::IsVisible(std::string(kDetail) + "/btnGet")) {
                if (!UiDriver::Click(std::string(kDetail) + "/btnGet"))
                    return GiveUp(state, "cannot claim the mail");
                state.step = Step::WaitClaim;
                state.waited = 0;
                return ChoreStatus::Working;
            }
            return Waited(state) ? GiveUp(state, "the mail did not open") : ChoreStatus::Working;
        case Step::WaitClaim: {
            const MyPlayerMailComponent* mail = MyPlayer::IsReady() ? MyPlayer::Instance().Mail() : nullptr;
            const PlayerMail* claimed = mail ? mail->GetMailById(state.mailId) : nullptr;
            // A claim counts as finished when the detail popup is gone or the mail is found and no
            // longer rewardable. A mail missing from the store while the popup is still up keeps
            // waiting.
            if (!UiDriver::IsVisible(kDetail) || (claimed && !claimed->IsRewardable())) {
                state.step = Step::NextMail;
                return ChoreStatus::Working;
            }
            return Waited(state) ? GiveUp(state, "the claim was not answered") : ChoreStatus::Working;
        }
        case Step::CloseList:
            return CloseAll(state);
    }
    return ChoreStatus::Done;
}

}  // namespace

AutoPlayChore MailChore::Make() {
    auto state = std::make_shared<State>();
    AutoPlayChore chore;
    chore.order = kOrder;
    chore.name = "mail";
    chore.begin = [state] { *state = State{}; };
    chore.step = [state] { return Advance(*state); };
    return chore;
}

}  // namespace tqv
