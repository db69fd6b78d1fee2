/*
 * Runs the claiming of a popup's rewards as a small state machine, where a Step call does one
 * piece of work and reports Working until the run ends in Done. The normal path is Open, then Page
 * and Claim for the pages in turn, then Close; a failure leaves through GiveUp instead. Begin has
 * to reset the state before another run, as Done is otherwise final.
 */
#include "screens/quest/ClaimChore.h"

#include <utility>

#include "framework/Log.h"
#include "platform/UiDriver.h"

namespace tqv {

ClaimChore::ClaimChore(std::string openButton, std::string popup, std::vector<Page> pages)
    : openButton_(std::move(openButton)), popup_(std::move(popup)), pages_(std::move(pages)) {}

void ClaimChore::Begin() {
    stage_ = Stage::Open;
    page_ = 0;
    claims_ = 0;
}

std::string ClaimChore::FirstVisible(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (platform::UiDriver::IsVisible(path))
            return path;
    return {};
}

// Giving up also reports Done, so the caller sees the same status as after a full run.
ChoreStatus ClaimChore::GiveUp() {
    if (platform::UiDriver::IsVisible(popup_))
        platform::UiDriver::Click(popup_ + "/btnClose");
    stage_ = Stage::Done;
    return ChoreStatus::Done;
}

void ClaimChore::NextPage() {
    ++page_;
    stage_ = page_ < pages_.size() ? Stage::Page : Stage::Close;
}

ChoreStatus ClaimChore::Step() {
    switch (stage_) {
        case Stage::Open:
            if (!platform::UiDriver::Click(openButton_) || !platform::UiDriver::IsVisible(popup_)) {
                Log::Print("autoplay: " + popup_ + " did not open");
                return GiveUp();
            }
            stage_ = pages_.empty() ? Stage::Close : Stage::Page;
            return ChoreStatus::Working;
        case Stage::Page:
            if (!pages_[page_].tab.empty() && !platform::UiDriver::Click(pages_[page_].tab))
                return GiveUp();
            stage_ = Stage::Claim;
            return ChoreStatus::Working;
        case Stage::Claim: {
            // The warning is checked before the reward popup and the next claim, so a refusal ends
            // the run without another claim click.
            if (platform::UiDriver::IsVisible(kWarning)) {
                Log::Print("autoplay: a claim in " + popup_ + " was refused");
                return GiveUp();
            }
            if (platform::UiDriver::IsVisible(kRewardPopupClose))
                return platform::UiDriver::Click(kRewardPopupClose) ? ChoreStatus::Working : GiveUp();
            const std::string claim = pages_[page_].nextClaim();
            if (claim.empty()) {
                NextPage();
                return ChoreStatus::Working;
            }
            // The count runs across pages and rises before the click: with 100 claims made, the
            // next try makes it 101 and gives up unclicked.
            if (++claims_ > kMaxClaims || !platform::UiDriver::Click(claim))
                return GiveUp();
            return ChoreStatus::Working;
        }
        case Stage::Close:
            platform::UiDriver::Click(popup_ + "/btnClose");
            stage_ = Stage::Done;
            return ChoreStatus::Done;
        case Stage::Done:
            return ChoreStatus::Done;
    }
    return ChoreStatus::Done;
}

}  // namespace tqv
