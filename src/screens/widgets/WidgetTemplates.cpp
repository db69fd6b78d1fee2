#include "screens/widgets/WidgetTemplates.h"

namespace tqv {

void RegisterWidgetTemplates() {}

}  // namespace tqv
