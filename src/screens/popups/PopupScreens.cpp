#include "screens/popups/PopupScreens.h"

namespace tqv {

void RegisterPopupScreens() {}

}  // namespace tqv
