#pragma once
// Autoplay's "daily-shop" chore: opens the shop and takes the daily free diamonds while the offer
// is marked (free or by advert), closing each reward popup, then goes back to main.
#include "screens/autoplay/AutoPlayChore.h"
#include "screens/shop/ShopChoreSteps.h"

namespace tqv {

class DailyShopChore {
public:
    static constexpr int kOrder = 23;
    // The day's offers: free, by advert, by advert after the cool-down.
    static constexpr int kMaxClaims = 3;

    static AutoPlayChore Make();

    void Begin();
    ChoreStatus Step();

private:
    enum class Stage { EnterShop, Claim, LeaveReward };

    Stage stage_ = Stage::EnterShop;
    ScreenEntry shopPage_ = shop::ShopPageEntry();
    int waited_ = 0;
    int claims_ = 0;
};

}  // namespace tqv
