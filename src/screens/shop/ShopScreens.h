#pragma once
// Templates, links and autoplay chores of the shop page, the gacha result and the energy popups.
namespace tqv {

void RegisterShopScreens();

}  // namespace tqv
