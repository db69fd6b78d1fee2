/*
 * Walks a small state machine, one action per Step: enter the shop, press the free offer, wait for
 * its reward popup and close it, then try the offer again. The red dot on the first daily slot
 * decides whether another claim is made. Begin resets the stage and counters, so the same object
 * can serve another run.
 */
#include "screens/shop/DailyShopChore.h"

#include <memory>

#include "platform/UiDriver.h"
#include "screens/autoplay/PageBarChoreSteps.h"
#include "screens/shop/ShopChoreSteps.h"

namespace tqv {
namespace {

using platform::UiDriver;

constexpr const char* kFreeDiaDot = "UISinglePlayShopPage/UIDailyProductSlot_0/redDot";
constexpr const char* kFreeDiaButton = "UISinglePlayShopPage/UIDailyProductSlot_0/btnSlot";
constexpr const char* kRewardPopup = "UISinglePlayQuestAchievementResultPopup";
constexpr const char* kRewardPopupClose = "UISinglePlayQuestAchievementResultPopup/btnClose";

}  // namespace

AutoPlayChore DailyShopChore::Make() {
    return MakeChore(kOrder, "daily-shop", std::make_shared<DailyShopChore>());
}

void DailyShopChore::Begin() {
    stage_ = Stage::EnterShop;
    shopPage_.Begin();
    waited_ = 0;
    claims_ = 0;
}

ChoreStatus DailyShopChore::Step() {
    switch (stage_) {
        case Stage::EnterShop:
            if (const auto status = shop::EnterShopPage(shopPage_))
                return *status;
            stage_ = Stage::Claim;
            return ChoreStatus::Working;
        case Stage::Claim:
            // Checked in order, so the button is pressed only while the dot shows and fewer than
            // three claims were made; any failure ends the chore on the main page.
            if (claims_ >= kMaxClaims || !UiDriver::IsVisible(kFreeDiaDot) ||
                !UiDriver::Click(kFreeDiaButton))
                return pagebar::BackToMain();
            ++claims_;
            stage_ = Stage::LeaveReward;
            waited_ = 0;
            return ChoreStatus::Working;
        case Stage::LeaveReward:
            // The claim's reward popup is closed before the next claim; a claim that shows none
            // (an advert that never paid) is waited for a while only.
            if (UiDriver::IsVisible(kRewardPopup)) {
                if (!UiDriver::Click(kRewardPopupClose))
                    return pagebar::BackToMain();
                stage_ = Stage::Claim;
            } else if (++waited_ > shop::kChoreWaitFrames) {
                stage_ = Stage::Claim;
            }
            return ChoreStatus::Working;
    }
    return ChoreStatus::Done;
}

}  // namespace tqv
