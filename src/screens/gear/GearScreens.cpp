#include "screens/gear/GearScreens.h"

namespace tqv {

void RegisterGearScreens() {}

}  // namespace tqv
