#include "screens/slots/SlotTemplates.h"

namespace tqv {

void RegisterSlotTemplates() {}

}  // namespace tqv
