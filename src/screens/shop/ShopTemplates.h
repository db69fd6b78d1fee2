#pragma once
// The templates of the shop page, its product slots, the gacha result and the energy, purchase
// confirmation and daily refresh shop popups.
namespace tqv {

void RegisterShopTemplates();

}  // namespace tqv
