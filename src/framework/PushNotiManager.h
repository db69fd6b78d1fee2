#pragma once
// Starts push messaging once the mobile services are available and logs what the service reports.
// The registration token itself never goes to the log.
#include "platform/Component.h"

namespace tqv {

class PushNotiManager : public platform::Component {
public:
    void Init();
};

}  // namespace tqv
