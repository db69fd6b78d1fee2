/*
 * Translates the outcome of a ScreenEntry into an optional chore status: an empty result lets the
 * calling chore move to its next stage, while a value is returned straight from that chore's Step.
 */
#include "screens/shop/ShopChoreSteps.h"

#include "screens/autoplay/PageBarChoreSteps.h"

namespace tqv::shop {

ScreenEntry ShopPageEntry() {
    return {"UISinglePlayLobbyButtons/btnShop", "UISinglePlayShopPage", kChoreWaitFrames};
}

std::optional<ChoreStatus> EnterShopPage(ScreenEntry& entry) {
    switch (entry.Step()) {
        case ScreenEntry::Status::Entering:
            return ChoreStatus::Working;
        case ScreenEntry::Status::NoButton:
            return ChoreStatus::Done;
        case ScreenEntry::Status::NotShown:
            return pagebar::BackToMain();
        case ScreenEntry::Status::Shown:
            break;
    }
    return std::nullopt;
}

}  // namespace tqv::shop
