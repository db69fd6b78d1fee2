#pragma once
// Autoplay's "gacha" chore: opens the shop, draws each free gacha that is available, leaves each
// result as a player would (skip, then close the grid, or the single tap) and goes back to main.
#include "screens/autoplay/AutoPlayChore.h"
#include "screens/shop/ShopChoreSteps.h"

namespace tqv {

class GachaChore {
public:
    static constexpr int kOrder = 22;

    static AutoPlayChore Make();

    void Begin();
    ChoreStatus Step();

private:
    enum class Stage { EnterShop, Draw, WaitResult, LeaveResult };

    Stage stage_ = Stage::EnterShop;
    ScreenEntry shopPage_ = shop::ShopPageEntry();
    int waited_ = 0;
    int nextButton_ = 0;
};

}  // namespace tqv
