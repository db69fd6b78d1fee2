#include "screens/mail/MailScreens.h"

namespace tqv {

void RegisterMailScreens() {}

}  // namespace tqv
