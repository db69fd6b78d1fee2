#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Developer commands, answered only by a server started with --dev: setting the energy (the
// client's energy popup sends it) and adding currency.
class CheatHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
