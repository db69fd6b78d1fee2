#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The start of a run (paid with energy), its end (rewards from the clamped report) and the
// revival with a stone.
class RunHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
