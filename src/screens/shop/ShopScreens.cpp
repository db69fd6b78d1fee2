/*
 * Hooks the shop screens into the program in one call: it registers their templates, binds each
 * screen interface to its concrete class, so callers can depend on the interface alone, and adds
 * the two shop chores to autoplay.
 */
#include "screens/shop/ShopScreens.h"

#include "account/ScreenLinks.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/shop/DailyShopChore.h"
#include "screens/shop/GachaChore.h"
#include "screens/shop/ShopTemplates.h"
#include "screens/shop/UIBuyCurrencyConfirmPopup.h"
#include "screens/shop/UIDailyRefreshShopPopup.h"
#include "screens/shop/UISinglePlayEnergyPopup.h"
#include "screens/shop/UISinglePlayGachaResultPopup.h"
#include "screens/shop/UISinglePlayShopPage.h"

namespace tqv {

void RegisterShopScreens() {
    RegisterShopTemplates();
    ScreenLinks::BindScreen<ISinglePlayShopPage, UISinglePlayShopPage>();
    ScreenLinks::BindScreen<ISinglePlayGachaResultPopup, UISinglePlayGachaResultPopup>();
    ScreenLinks::BindScreen<ISinglePlayEnergyPopup, UISinglePlayEnergyPopup>();
    ScreenLinks::BindScreen<IBuyCurrencyConfirmPopup, UIBuyCurrencyConfirmPopup>();
    ScreenLinks::BindScreen<IDailyRefreshShopPopup, UIDailyRefreshShopPopup>();
    // Each Make passes its own kOrder along, 22 for the gacha and 23 for the daily shop.
    AutoPlayChores::Add(GachaChore::Make());
    AutoPlayChores::Add(DailyShopChore::Make());
}

}  // namespace tqv
