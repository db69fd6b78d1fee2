#include "screens/reward/RewardScreens.h"

namespace tqv {

void RegisterRewardScreens() {}

}  // namespace tqv
