#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The daily shop (the day's line-up, each offer bought once, and the free diamonds of the day)
// and the patrol gold shop (hours of the patrol chapter's gold, bought or free once a day).
class ShopHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
