#include "screens/patrol/PatrolScreens.h"

namespace tqv {

void RegisterPatrolScreens() {}

}  // namespace tqv
