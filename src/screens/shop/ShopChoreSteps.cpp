#include "screens/shop/ShopChoreSteps.h"

#include "platform/UiDriver.h"

namespace tqv::shop {

bool OpenShopPage() {
    return platform::UiDriver::Click("UISinglePlayLobbyButtons/btnShop");
}

void BackToMain() {
    platform::UiDriver::Click("UISinglePlayLobbyButtons/btnMain");
}

}  // namespace tqv::shop
