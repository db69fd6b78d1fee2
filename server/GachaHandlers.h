#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Gacha draws: paid with diamonds (one or ten), with a key, or free once the pool's free term
// has passed; the pool's ceilings add their rewards.
class GachaHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
