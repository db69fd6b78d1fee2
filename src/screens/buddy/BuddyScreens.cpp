#include "screens/buddy/BuddyScreens.h"

namespace tqv {

void RegisterBuddyScreens() {}

}  // namespace tqv
