#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Evolve steps, taken in order along their track once the account level allows, each paid once.
class EvolveHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
