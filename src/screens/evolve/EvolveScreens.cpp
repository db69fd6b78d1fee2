#include "screens/evolve/EvolveScreens.h"

namespace tqv {

void RegisterEvolveScreens() {}

}  // namespace tqv
