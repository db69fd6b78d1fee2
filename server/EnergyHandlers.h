#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Energy refills for an advertisement or for diamonds, each limited per day, and the energy
// refresh.
class EnergyHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
