/*
 * Goes through the free draw buttons in array order, waiting for and dismissing each result before
 * trying the next. nextButton_ is the only progress kept between draws and moves forward only, so
 * the chore ends once the list is used up. Begin rewinds it for a new run.
 */
#include "screens/shop/GachaChore.h"

#include <memory>
#include <string>

#include "platform/UiDriver.h"
#include "screens/autoplay/PageBarChoreSteps.h"
#include "screens/shop/ShopChoreSteps.h"

namespace tqv {
namespace {

using platform::UiDriver;

constexpr const char* kFreeButtons[] = {"UISinglePlayShopPage/btnGachaKeyGoldFree",
                                        "UISinglePlayShopPage/btnGachaKeySilverFree"};
// Must equal the length of kFreeButtons: a larger value would read past the array, a smaller one
// would skip buttons.
constexpr int kFreeButtonCount = 2;
constexpr const char* kResultPopup = "UISinglePlayGachaResultPopup";

}  // namespace

AutoPlayChore GachaChore::Make() {
    return MakeChore(kOrder, "gacha", std::make_shared<GachaChore>());
}

void GachaChore::Begin() {
    stage_ = Stage::EnterShop;
    shopPage_.Begin();
    waited_ = 0;
    nextButton_ = 0;
}

ChoreStatus GachaChore::Step() {
    switch (stage_) {
        case Stage::EnterShop:
            if (const auto status = shop::EnterShopPage(shopPage_))
                return *status;
            stage_ = Stage::Draw;
            return ChoreStatus::Working;
        case Stage::Draw:
            while (nextButton_ < kFreeButtonCount) {
                // Advanced before the button is tested, so a hidden button, a failed click or a
                // draw without a result is not tried again in this run.
                const char* button = kFreeButtons[nextButton_++];
                if (UiDriver::IsVisible(button) && UiDriver::Click(button)) {
                    stage_ = Stage::WaitResult;
                    waited_ = 0;
                    return ChoreStatus::Working;
                }
            }
            return pagebar::BackToMain();
        case Stage::WaitResult:
            // An advert that never pays leaves no result: that draw is given up.
            if (UiDriver::IsVisible(kResultPopup))
                stage_ = Stage::LeaveResult;
            else if (++waited_ > shop::kChoreWaitFrames)
                stage_ = Stage::Draw;
            return ChoreStatus::Working;
        case Stage::LeaveResult: {
            if (!UiDriver::IsVisible(kResultPopup)) {
                stage_ = Stage::Draw;
                return ChoreStatus::Working;
            }
            const std::string popup = kResultPopup;
            // One press per Step, and the popup is looked at afresh each time. The grid's close
            // button comes first, then the skip button, else the next button, until the popup is
            // gone and Draw resumes.
            const std::string next = UiDriver::IsVisible(popup + "/resultView10/btnClose")
                                         ? "/resultView10/btnClose"
                                     : UiDriver::IsVisible(popup + "/btnSkip10") ? "/btnSkip10"
                                                                                 : "/btnNext";
            if (!UiDriver::Click(popup + next))
                return pagebar::BackToMain();
            return ChoreStatus::Working;
        }
    }
    return ChoreStatus::Done;
}

}  // namespace tqv
