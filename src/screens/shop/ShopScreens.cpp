#include "screens/shop/ShopScreens.h"

namespace tqv {

void RegisterShopScreens() {}

}  // namespace tqv
