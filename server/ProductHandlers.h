#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The account-level reward tracks (free, and normal or premium for a held product) and the daily
// reward of a period product.
class ProductHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
