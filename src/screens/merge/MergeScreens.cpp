#include "screens/merge/MergeScreens.h"

namespace tqv {

void RegisterMergeScreens() {}

}  // namespace tqv
