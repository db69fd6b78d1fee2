#include "screens/run/RunPopupScreens.h"

namespace tqv {

void RegisterRunPopupScreens() {}

}  // namespace tqv
