#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The patrol: checking what it gathered, collecting it, and the day's immediate patrols.
class PatrolHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
