#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Developer commands over the daily shop and the evolve steps.
class ShopCheatHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
